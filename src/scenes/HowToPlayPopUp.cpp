#include "scenes/HowToPlayPopUp.h"

#include <cmath>
#include <string>
#include <tuple>

#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/HowToPlay.h"
#include "scenes/Theme.h"
#include "scenes/Widgets.h"
#include "services/Menu.h"
#include "services/SoundManager.h"

namespace lumora {

namespace {

using W = Widgets;

constexpr Vec2 kPanel{920, 1320};
constexpr float kPictureY = 170;

void Click() {
    if (SoundManager* s = SoundManager::Instance()) s->Play_ButtonClick();
}

Image* Quiet(Image* image) {
    image->raycastTarget = false;
    return image;
}

// A wheel letter as the board draws it: a flour disc with a cocoa glyph, or tomato when picked.
void Letter(SceneObject* parent, const std::string& letter, Vec2 at, bool picked) {
    Image* disc = Quiet(W::ImageNode(parent, "Letter" + letter, "level_letter_disc",
                                     picked ? Theme::WheelDiscPicked : Theme::WheelDisc, at, {120, 120}));
    Quiet(W::ImageNode(disc->gameObject, "Glyph", "glyph_" + letter, picked ? Theme::WheelGlyphPicked : Theme::WheelGlyph,
                       {0, 0}, {72, 72}));
}

// A stroke of the trail from a to b.
void Trail(SceneObject* parent, Vec2 a, Vec2 b) {
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    Image* bar = Quiet(W::ImageNode(parent, "Trail", "pill", Theme::Butter, (a + b) / 2, {length, 26}));
    bar->gameObject->localRotation = std::atan2(d.y, d.x) * 180 / 3.14159265f;
}

// A grid cell: hidden, found (a letter on tomato), hinted or with a coin.
enum class Cell { Hidden, Found, Hinted, Coin };
void GridCell(SceneObject* parent, Vec2 at, Cell kind, const std::string& letter) {
    Quiet(W::ImageNode(parent, "Slot", "level_cell_slot", Theme::CellSlot, at + Vec2{0, -8}, {92, 92}));
    const Color face = kind == Cell::Found ? Theme::CellSolved : kind == Cell::Hinted ? Theme::CellHinted
                                           : kind == Cell::Coin ? Theme::CellBonus : Theme::CellHidden;
    Image* cell = Quiet(W::ImageNode(parent, "Cell", "level_cell_face", face, at, {92, 92}));
    if (kind == Cell::Found || kind == Cell::Hinted)
        Quiet(W::ImageNode(cell->gameObject, "Glyph", "glyph_" + letter,
                           kind == Cell::Found ? Theme::LetterLight : Theme::LetterHinted, {0, 0}, {60, 60}));
    if (kind == Cell::Coin) Quiet(W::ImageNode(cell->gameObject, "Coin", "icon_coin", Theme::Butter, {28, 28}, {34, 34}));
}

SceneObject* Card(SceneObject* body, int index, const std::string& title, const std::string& text) {
    SceneObject* card = W::Fill(body, "Card" + std::to_string(index));
    W::TextNode(card, "Title", title, Theme::kHeadingFont, Theme::TomatoDark, {0, kPanel.y / 2 - 150}, {800, 100});
    SceneObject* picture = W::Node(card, "Picture", {0, kPictureY}, {820, 480});
    Quiet(W::AddImage(picture, "panel_inset", Theme::Cream));
    Text* words = W::TextNode(card, "Text", text, Theme::kBodyFont, Theme::Cocoa, {0, -255}, {800, 300});
    words->wrap = true;
    card->SetActive(false);
    return picture;
}

void SwipeCard(SceneObject* body) {
    SceneObject* picture = Card(body, 0, "Swipe to spell",
                                "Slide from letter to letter across the plate, then let go: the word is tried.");
    Quiet(W::ImageNode(picture, "Plate", "level_plate_rim", Theme::PlateRim, {0, -10}, {400, 400}));
    Quiet(W::ImageNode(picture, "PlateInside", "level_plate", Theme::Plate, {0, -10}, {340, 340}));
    const Vec2 t{0, 110}, e{-110, -80}, a{110, -80};
    Trail(picture, t, e);
    Trail(picture, e, a);
    Letter(picture, "T", t, true);
    Letter(picture, "E", e, true);
    Letter(picture, "A", a, true);
    Quiet(W::ImageNode(picture, "Hand", "icon_hand", Theme::HandGuide, a + Vec2{40, -70}, {150, 150}));
    Image* strip = Quiet(W::ImageNode(picture, "Strip", "level_strip", Theme::Tomato, {0, 200}, {230, 70}));
    W::TextNode(strip->gameObject, "Word", "TEA", 50, Theme::White, {0, 0}, {200, 60});
}

void GridCard(SceneObject* body) {
    SceneObject* picture = Card(body, 1, "Fill the grid",
                                "Each row is a word hidden in the letters. Find every row to finish the dish.");
    const float step = 104;
    const struct {
        const char* word;
        Cell kind;
    } rows[] = {{"TEA", Cell::Found}, {"EAT", Cell::Hidden}, {"ATE", Cell::Hidden}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            GridCell(picture, {(c - 1) * step, 120 - r * 120.f}, rows[r].kind, std::string(1, rows[r].word[c]));
}

void JarCard(SceneObject* body) {
    SceneObject* picture = Card(body, 2, "Extra words, extra coins",
                                "Other real words fill the jar, and a full jar pays coins. A cell with a coin pays "
                                "it when its word is found.");
    Image* jar = Quiet(W::ImageNode(picture, "Jar", "button_round", Theme::Flour, {-180, 0}, {220, 220}));
    Quiet(W::ImageNode(jar->gameObject, "Icon", "icon_jar", Theme::Apricot, {0, 6}, {140, 140}));
    Image* label = Quiet(W::ImageNode(picture, "Bonus", "pill", Theme::BonusLabel, {-180, 170}, {300, 74}));
    W::TextNode(label->gameObject, "Text", "Bonus word", 38, Theme::White, {0, 0}, {270, 60});
    GridCell(picture, {130, 0}, Cell::Coin, "");
    GridCell(picture, {234, 0}, Cell::Hidden, "");
    Quiet(W::ImageNode(picture, "Coin", "icon_coin", Theme::Butter, {180, 150}, {90, 90}));
}

void StuckCard(SceneObject* body) {
    SceneObject* picture = Card(body, 3, "Stuck?",
                                "A hint uncovers a letter for 25 coins; shuffle turns the letters round. Keys: type a "
                                "word and press Enter; Tab or the arrows pick a button, Enter presses it, Escape "
                                "goes back.");
    for (auto [name, icon, style, x] : {std::tuple{"Shuffle", "shuffle", W::ButtonStyle::Basil, -150.f},
                                        std::tuple{"Hint", "bulb", W::ButtonStyle::Tomato, 150.f}}) {
        SceneObject* disc = W::Node(picture, name, {x, 60}, {150, 150});
        Quiet(W::AddImage(disc, "button_round", W::StyleColor(style)));
        Quiet(W::ImageNode(disc, "Icon", std::string("icon_") + icon, Theme::White, {0, 0}, {84, 84}));
    }
    // The keys, as key caps.
    const struct {
        const char* cap;
        float x, width;
    } keys[] = {{"Tab", -190, 140}, {"Enter", 0, 170}, {"Esc", 190, 140}};
    for (const auto& k : keys) {
        Image* cap = Quiet(W::ImageNode(picture, std::string("Key") + k.cap, "tile", Theme::Flour, {k.x, -140},
                                        {k.width, 90}));
        W::TextNode(cap->gameObject, "Text", k.cap, 40, Theme::Cocoa, {0, 0}, {k.width - 20, 70});
    }
}

}  // namespace

HowToPlay* HowToPlayPopUp::Build(SceneObject& popUps, MenuManager* menus, bool openOnFirstLaunch) {
    SceneObject* root = W::Fill(&popUps, kName);
    W::AddImage(root, "dim", Theme::Dim);
    SceneObject* holder = W::Node(root, "AnimationHolder", {0, 0}, kPanel);
    Quiet(W::ImageNode(holder, "Shadow", "panel", Theme::Shadow, {0, -18}, kPanel));
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, "panel", Theme::Flour);

    // Beside the pop-up rather than on it: a hidden object's behaviour never starts.
    auto* how = popUps.AddChild("HowToPlay")->AddComponent<HowToPlay>();
    how->popUp = root;
    how->menus = menus;
    how->openOnFirstLaunch = openOnFirstLaunch;
    SwipeCard(body);
    GridCard(body);
    JarCard(body);
    StuckCard(body);
    for (int i = 0; i < 4; ++i) how->cards.push_back(body->Find("Card" + std::to_string(i)));

    SceneObject* dots = W::Node(body, "Dots", {0, -kPanel.y / 2 + 250}, {200, 30});
    for (int i = 0; i < 4; ++i)
        how->dots.push_back(Quiet(W::ImageNode(dots, "Dot" + std::to_string(i), "circle", Theme::Crust,
                                               {(i - 1.5f) * 50, 0}, {26, 26})));

    const float buttonsY = -kPanel.y / 2 + 120;
    how->backButton = W::TextButton(body, "BtnBack", "Back", W::ButtonStyle::Wood, {-210, buttonsY}, {360, 140}, [how] {
                          Click();
                          how->Back();
                      })->gameObject;
    Button* next = W::TextButton(body, "BtnNext", "Next", W::ButtonStyle::Basil, {210, buttonsY}, {360, 140}, [how] {
        Click();
        how->Next();
    });
    next->mainAction = 1;
    how->nextLabel = next->gameObject->Find("Face/Label")->GetComponent<Text>();
    W::IconButton(body, "BtnClose", "close", W::ButtonStyle::Tomato, {kPanel.x / 2 - 40, kPanel.y / 2 - 40}, 110, [how] {
        Click();
        how->Close();
    });

    root->AddComponent<Menu>();
    Clips::AddPopUpStates(*root->AddComponent<Animator>());
    root->SetActive(false);
    return how;
}

}  // namespace lumora
