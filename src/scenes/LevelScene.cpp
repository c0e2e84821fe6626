#include "scenes/LevelScene.h"

#include <string>
#include <tuple>
#include <vector>

#include "level/GameplayManager.h"
#include "level/JarWordList.h"
#include "level/LetterHint.h"
#include "level/MeaningCard.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "meta/DailyPuzzle.h"
#include "meta/FriendPuzzle.h"
#include "meta/ShopManager.h"
#include "level/FingerControls.h"
#include "level/KeyboardControls.h"
#include "level/Main.h"
#include "level/LevelTips.h"
#include "level/TutorialHand.h"
#include "services/AnimEvents.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "services/PlayerPreferences.h"
#include "services/SoundManager.h"
#include "services/SoundSettings.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeAreaStretch.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/JarGauge.h"
#include "scenes/LevelClips.h"
#include "scenes/LevelLayout.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/HowToPlay.h"
#include "scenes/HowToPlayPopUp.h"
#include "scenes/PopUpPanel.h"
#include "scenes/SettingsPopUp.h"
#include "scenes/SoundOffMark.h"
#include "scenes/ShopBuilder.h"
#include "scenes/Theme.h"
#include "scenes/ToastView.h"
#include "scenes/Widgets.h"
#include "services/Share.h"
#include "services/Toast.h"

namespace lumora {

namespace {

using W = Widgets;
using L = LevelLayout;

// Switches off hit testing and returns the same pointer, so a creation call can be wrapped in
// place. Decoration lying over a button would otherwise take the tap meant for the button.
Image* Quiet(Image* image) {
    image->raycastTarget = false;
    return image;
}

// The same for labels: a button's text must not catch the tap in place of the button under it.
Text* QuietText(Text* text) {
    text->raycastTarget = false;
    return text;
}

// --- templates ---

// One word row: cells line up from the centre.
void WordRow(SceneObject& root) {
    root.sizeDelta = {L::kColumnWidth, L::kRowHeight};
    root.AddComponent<TargetWord>();
    // A found word's row opens its meaning card.
    W::AddImage(&root, "rect", Theme::Clear);
    root.AddComponent<Button>()->AddListener([row = &root] {
        if (GameplayManager* gm = GameplayManager::gameplayManager()) gm->RowTapped(row);
    });
    auto* row = root.AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    row->childAlignment = LayoutGroup::Alignment::MiddleCenter;
    row->childControlWidth = true;
    root.AddComponent<LayoutElement>()->preferredHeight = L::kRowHeight;
    root.AddComponent<CanvasGroup>();
    LevelClips::Row(*root.AddComponent<Animator>());
}

// One grid cell: a slot (child 0) under a face that carries the state machine (child 1).
void LetterCell(SceneObject& root) {
    root.sizeDelta = {L::kCellSize, L::kCellSize - 10};
    root.AddComponent<LayoutElement>()->preferredWidth = L::kCellSize;

    SceneObject* slot = root.AddChild("Slot");
    slot->anchorMin = {0, 0.5f};
    slot->anchorMax = {1, 0.5f};
    slot->sizeDelta = {0, 87};
    Quiet(W::AddImage(slot, "level_cell_slot", Theme::CellSlot));

    SceneObject* face = root.AddChild("AnimationHolder");
    face->anchorMin = {0, 0.5f};
    face->anchorMax = {1, 0.5f};
    face->sizeDelta = {0, 87};
    face->anchoredPosition = {0, 8};
    Quiet(W::AddImage(face, "level_cell_face", Theme::CellHidden));
    face->AddComponent<LetterHint>();

    SceneObject* letter = W::Fill(face, "LetterImage");
    letter->SetOffsets({8, 10}, {-8, -10});
    Image* glyph = Quiet(W::AddImage(letter, "", Theme::LetterDark));
    glyph->preserveAspect = true;

    SceneObject* coin = face->AddChild("CoinMark");
    coin->anchorMin = coin->anchorMax = {1, 1};
    coin->sizeDelta = {34, 34};
    coin->anchoredPosition = {-10, -10};
    Quiet(W::AddImage(coin, "icon_coin", Theme::Butter));
    coin->SetActive(false);

    // High contrast: a tick on a found cell and a bulb on a hinted one, so shape tells them
    // apart as well as colour (the coin mark already does for coin cells).
    SceneObject* marks = W::Fill(face, "ContrastMarks");
    marks->tag = PlayerPreferences::kContrastTag;
    for (auto [name, icon, corner] : {std::tuple{"Found", "icon_check", Vec2{0, 0}}, std::tuple{"Hinted", "icon_bulb", Vec2{0, 1}}}) {
        SceneObject* mark = marks->AddChild(name);
        mark->anchorMin = mark->anchorMax = corner;
        mark->sizeDelta = {36, 36};
        mark->anchoredPosition = {14, corner.y > 0 ? -14.f : 14.f};
        Quiet(W::AddImage(mark, "circle", Theme::Flour));
        Quiet(W::ImageNode(mark, "Icon", icon, Theme::Cocoa, {0, 0}, {26, 26}));
        mark->SetActive(false);
    }
    marks->SetActive(PlayerPreferences::highContrast());

    LevelClips::Cell(*face->AddComponent<Animator>());
}

// Takes exactly the width of a letter cell in a row's layout but draws nothing, so the letters
// beside it keep their places. Its size has to follow LetterCell's.
void FillerCell(SceneObject& root) {
    root.sizeDelta = {L::kCellSize, L::kCellSize - 10};
    root.AddComponent<LayoutElement>()->preferredWidth = L::kCellSize;
}

// One wheel letter: the root turns about the wheel's centre; "LetterHolder" stands one radius
// out and turns back upright.
void WheelLetter(SceneObject& root) {
    root.sizeDelta = {0, 0};
    SceneObject* holder = W::Node(&root, "AnimationHolder", {0, 0}, {0, 0});
    LevelClips::WheelLetter(*holder->AddComponent<Animator>());

    SceneObject* letter = W::Node(holder, "LetterHolder", {0, L::kWheelRadius}, {L::kLetterTile, L::kLetterTile});
    letter->tag = "Letter";
    Quiet(W::ImageNode(letter, "Disc", "level_letter_disc", Theme::WheelDisc, {0, 0}, {L::kLetterTile, L::kLetterTile}));
    // The hit zone is the disc the player sees, no more.
    auto* trigger = letter->AddComponent<BoxCollider2D>();
    trigger->round = true;
    trigger->size = {L::kLetterTile, L::kLetterTile};
    Image* glyph = Quiet(W::ImageNode(letter, "LetterImage", "", Theme::WheelGlyph, {0, 0}, {86, 86}));
    glyph->preserveAspect = true;
    // High contrast: a dark ring round a picked letter.
    SceneObject* marks = W::Fill(letter, "ContrastMarks");
    marks->tag = PlayerPreferences::kContrastTag;
    Image* ring = Quiet(W::ImageNode(marks, "PickedRing", "ring_thick", Theme::Cocoa, {0, 0},
                                     {L::kLetterTile + 26, L::kLetterTile + 26}));
    ring->gameObject->SetActive(false);
    marks->SetActive(PlayerPreferences::highContrast());
    auto* offered = letter->AddComponent<OfferedLetter>();
    offered->pickedMark = ring->gameObject;
    offered->idleLook = {Theme::WheelDisc, Theme::WheelGlyph, 1};
    offered->pickedLook = {Theme::WheelDiscPicked, Theme::WheelGlyphPicked, L::kPickedLetterScale};
}

// One tile of the selected-letters strip: the root image is the letter.
void StripTile(SceneObject& root) {
    root.sizeDelta = {78, 92};
    // The strip's layout takes the tile's width from here, and the strip's own width is summed
    // from these values.
    root.AddComponent<LayoutElement>()->preferredWidth = 78;
    Image* glyph = Quiet(W::AddImage(&root, "", Theme::White));
    glyph->preserveAspect = true;
}

// --- pieces of the scene ---

// Across the whole canvas, however wide, and `extra` beyond it.
void SpanWidth(SceneObject* o, float extra) {
    o->anchorMin.x = 0;
    o->anchorMax.x = 1;
    o->sizeDelta.x = extra;
}

void BuildBackground(SceneObject* canvas) {
    SceneObject* bg = W::Fill(canvas, "Background");
    Quiet(W::AddImage(bg, "level_wall", Theme::Wall));
    // A band of backsplash tiles behind the board, wall to wall.
    for (int i = 0; i < 6; ++i) {
        SceneObject* band = W::Node(bg, "TileRow" + std::to_string(i + 1), {0, 760.f - i * 150.f}, {0, 6});
        SpanWidth(band, 0);
        Quiet(W::AddImage(band, "level_tile_row", Theme::WallTileLine));
    }
    // The counter reaches the screen's sides and bottom, however tall the screen.
    SceneObject* counter = W::Node(bg, "Counter", {0, -700}, {0, 520});
    SpanWidth(counter, 0);
    W::GrowWithScreen(counter, false, true)->GetComponent<SafeAreaStretch>()->toScreenEdge = true;
    Quiet(W::AddImage(counter, "level_counter", Theme::Counter));
    SceneObject* edge = W::Node(bg, "CounterEdge", {0, -440}, {0, 34});
    SpanWidth(edge, 20);
    Quiet(W::AddImage(edge, "level_counter_edge", Theme::CounterEdge));
}

SceneObject* Column(SceneObject* canvas, const std::string& name, float x, float width, bool active) {
    SceneObject* column = W::Node(canvas, name, {x, L::kGridY}, {width, L::kGridHeight - 40});
    W::GrowWithScreen(column, true, false);
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 14;
    layout->childAlignment = LayoutGroup::Alignment::MiddleCenter;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    column->SetActive(active);
    return column;
}

// The pill keeps its hit testing while the coin and the number give theirs up, so a Button put on
// the returned holder receives taps over its whole area. The number's text comes back through the
// last parameter, which must not be null.
SceneObject* CoinCounter(SceneObject* parent, const std::string& name, Vec2 pos, Text** text) {
    SceneObject* holder = W::Node(parent, name, pos, {260, 100});
    W::AddImage(holder, "pill", Theme::CoinCounterPill);
    Quiet(W::ImageNode(holder, "Coin", "icon_coin", Theme::Butter, {-88, 0}, {76, 76}));
    *text = QuietText(W::TextNode(holder, "CoinsText", "0", 56, Theme::White, {30, 0}, {160, 80}));
    return holder;
}

// Makes the frame the larger pop-ups share and returns its root. The dimmed sheet stays a hit
// target, which keeps taps from reaching the board. Content goes on the body or on the holder:
// what is added to the holder later lies over the body and all that is in it. Both output pointers
// are written without a check.
SceneObject* PopUpRoot(SceneObject* popUps, const std::string& name, Vec2 size, SceneObject** holder,
                       SceneObject** body) {
    SceneObject* root = W::Fill(popUps, name);
    W::AddImage(root, "dim", Theme::Dim);
    *holder = W::Node(root, "AnimationHolder", {0, 0}, size);
    // Created before the body so that it lies behind it. Shifted 18 units down, it shows only
    // along the lower edge.
    Quiet(W::ImageNode(*holder, "Shadow", "panel", Theme::Shadow, {0, -18}, size));
    *body = W::Fill(*holder, "Body");
    W::AddImage(*body, "panel", Theme::Flour);
    return root;
}

// Gives the pop-up its Menu and its show and hide states, then leaves it inactive, so a pop-up
// that skips this call has to hide itself.
void Finish(SceneObject* popUp) {
    popUp->AddComponent<Menu>();
    Clips::AddPopUpStates(*popUp->AddComponent<Animator>());
    popUp->SetActive(false);
}

// Returns the sign and not its text. BuildMeaningCard fetches the text again by the child name
// "Title", so that name is part of the contract.
SceneObject* Header(SceneObject* body, const std::string& name, const std::string& title, float y, float width) {
    SceneObject* header = W::Node(body, name, {0, y}, {width, 130});
    W::AddImage(header, "panel_header", Theme::Tomato);
    QuietText(W::TextNode(header, "Title", title, Theme::kHeadingFont * 0.85f, Theme::White, {0, 0}, {width - 80, 110}));
    return header;
}

// One word of the jar's list: a pill that opens the word's meaning card.
void JarWord(SceneObject& root) {
    // The label is empty and the button has no listener yet, because the template does not know
    // which word it will show. Both have to be filled in for each word.
    root.sizeDelta = L::kJarWordSize;
    W::AddImage(&root, "pill", Theme::Peach);
    root.AddComponent<Button>();
    QuietText(W::TextNode(&root, "Text", "", L::kJarWordFont, Theme::Cocoa, {0, 0},
                          {L::kJarWordSize.x - 20, L::kJarWordSize.y - 10}));
}

// A one-off upward burst of particles, fanned out and falling back.
struct BurstSpec {
    int count;
    // Spread is in degrees about the upward direction. Gravity is given as a positive pull, and
    // Burst turns it downward.
    float speed, spread, gravity, lifetime;
    Vec2 sizes;  // at birth, at the end
    Color from, to;
};

// Fires once, since looping is off. The emission rate and duration are not set here, so a caller
// that cares about a steady stream beside the burst must set them on the returned system.
ParticleSystem* Burst(SceneObject* o, const BurstSpec& b) {
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->burstCount = b.count;
    ps->startSpeed = b.speed;
    ps->direction = 90;
    ps->spreadDegrees = b.spread;
    ps->gravity = {0, -b.gravity};
    ps->lifetime = b.lifetime;
    ps->startSize = b.sizes.x;
    ps->endSize = b.sizes.y;
    ps->startColor = b.from;
    ps->endColor = b.to;
    return ps;
}

SceneObject* BuildJarPopUp(SceneObject* popUps, GameplayManager* gm) {
    SceneObject *holder = nullptr, *body = nullptr;
    SceneObject* popUp = PopUpRoot(popUps, "ExtraWordsPopup", {900, 1300}, &holder, &body);
    Header(body, "HeaderHolder", "Bonus words", 560, 820);
    SceneObject* disc = W::Node(body, "JarDisc", {0, 380}, {200, 200});
    Quiet(W::AddImage(disc, "circle", Theme::Peach));
    Quiet(W::ImageNode(disc, "Jar", "icon_jar", Theme::Apricot, {0, 0}, {140, 140}));
    // The count toward the next reward, and how to read a word.
    Text* info = QuietText(W::TextNode(body, "Info", "Extra words fill the jar. Tap one to see what it means.", 36,
                                       Theme::Wood, {0, 225}, {800, 90}));
    info->wrap = true;
    popUp->AddComponent<JarWordList>()->countText = info;

    SceneObject* bar = W::Node(holder, "ProgressBarHolder", {0, 130}, {700, 80});
    SceneObject* barAnim = W::Fill(bar, "AnimationHolder");
    SceneObject* progress = W::Fill(barAnim, "ProgressHolder");
    Quiet(W::ImageNode(progress, "Back", "level_bar_back", Theme::Shadow, {0, 0}, {700, 80}));
    Image* fill = Quiet(W::ImageNode(progress, "ProgressSprite", "level_bar_fill", Theme::Butter, {0, 0}, {700, 80}));
    fill->filled = true;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    QuietText(W::TextNode(progress, "Text", "0/4", 50, Theme::Cocoa, {0, 0}, {400, 70}));

    // The jar's words, latest first.
    const Vec2 step{L::kJarWordSize.x + 12, L::kJarWordSize.y + 12};
    gm->jarWordList = W::Node(holder, "WordList", {0, -195},
                              {step.x * L::kJarWordColumns, step.y * (GameplayManager::kJarListMax / L::kJarWordColumns)});
    gm->jarWord = JarWord;
    gm->jarWordColumns = L::kJarWordColumns;
    gm->jarWordStep = step;

    // Enter claims a full jar, else closes it.
    Button* claim = W::TextButton(holder, "BtnClaim", "Claim", W::ButtonStyle::Basil, {0, -540}, {460, 140},
                                  [gm] { gm->ClaimBonus(); });
    claim->mainAction = 2;
    claim->gameObject->SetActive(false);
    auto close = [gm, popUp] {
        gm->CloseMeaningCard();
        gm->CloseBonusCoinsPopup();
        if (gm->menuManager) gm->menuManager->ClosePopUpMenu(popUp);
    };
    // Closed like the other pop-ups: an OK where the claim button stands when there is nothing
    // to claim, as well as the corner cross.
    W::TextButton(holder, "BtnOk", "OK", W::ButtonStyle::Basil, {0, -540}, {460, 140}, close)->mainAction = 1;
    W::IconButton(holder, "BtnClose", "close", W::ButtonStyle::Tomato, {390, 600}, 110, close);

    SceneObject* particles = W::Node(popUp, "CoinsParticle", {0, -300}, {10, 10});
    auto* coins = Burst(particles, {.count = 10, .speed = 620, .spread = 120, .gravity = 1400, .lifetime = 1.1f,
                                    .sizes = {34, 18}, .from = Theme::Butter, .to = Theme::Apricot.WithAlpha(0)});
    coins->emissionRate = 110;
    coins->duration = 0.35f;
    coins->sprite = Theme::Icon("coin");

    SceneObject* added = W::Node(popUp, "AddCoinsHolder", {0, -170}, {400, 120});
    QuietText(W::TextNode(added, "TextCoinsNumber", "+5", 96, Theme::Basil, {0, 0}, {400, 120}));
    LevelClips::AddCoins(*added->AddComponent<Animator>());

    Finish(popUp);
    return popUp;
}

// The meaning card: over everything on the board, the jar pop-up included.
MeaningCard* BuildMeaningCard(SceneObject* popUps, GameplayManager* gm) {
    SceneObject* root = W::Fill(popUps, "MeaningCard");
    W::AddImage(root, "dim", Theme::Dim);  // keeps taps off the board beneath
    SceneObject* holder = W::Node(root, "AnimationHolder", {0, 0}, Theme::kMeaningCard);
    Quiet(W::ImageNode(holder, "Shadow", "panel", Theme::Shadow, {0, -18}, Theme::kMeaningCard));
    SceneObject* body = W::Fill(holder, "Body");
    W::AddImage(body, "panel", Theme::Flour);
    const float w = Theme::kMeaningCard.x, h = Theme::kMeaningCard.y;
    auto* card = root->AddComponent<MeaningCard>();
    SceneObject* header = Header(body, "HeaderHolder", "", h / 2 - 90, w - 80);
    card->word = header->Find("Title")->GetComponent<Text>();
    card->partOfSpeech = QuietText(W::TextNode(body, "PartOfSpeech", "", Theme::kBodyFont * 0.8f, Theme::TomatoDark,
                                               {0, h / 2 - 215}, {w - 100, 60}));
    Text* definitions = QuietText(W::TextNode(body, "Definitions", "", Theme::kMeaningFont, Theme::Cocoa, {0, -35},
                                              {w - 120, h - 490}));
    definitions->wrap = true;
    card->definitions = definitions;
    W::TextButton(body, "BtnClose", "Close", W::ButtonStyle::Wood, {0, -h / 2 + 110}, {400, 130},
                  [gm] { gm->CloseMeaningCard(); })
        ->mainAction = 1;
    root->SetActive(false);
    gm->meaningCard = card;
    return card;
}

constexpr const char* kShareText = "I found every word of this dish in Lumora! Can you?";

// The ribbon across the level-finished pop-up when a world, a pack or the game ends, with a
// burst of confetti.
SceneObject* BuildRibbon(SceneObject* holder) {
    SceneObject* ribbon = W::Node(holder, "WorldEndRibbon", {0, 330}, {980, 130});
    Quiet(W::AddImage(ribbon, "pill", Theme::RibbonBack));
    QuietText(W::TextNode(ribbon, "Text", "", 60, Theme::RibbonText, {0, 0}, {920, 110}));
    // The pieces rise for about 0.7 of their 1.6 seconds, some 310 units at most, and then rain
    // down over the pop-up.
    auto* confetti = Burst(ribbon, {.count = 60, .speed = 900, .spread = 160, .gravity = 1300, .lifetime = 1.6f,
                                    .sizes = {26, 14}, .from = Theme::Confetti, .to = Theme::ConfettiEnd});
    // With no steady stream, the confetti is just the burst of 60.
    confetti->emissionRate = 0;
    confetti->duration = 0.2f;
    LevelClips::Ribbon(*ribbon->AddComponent<Animator>());
    ribbon->SetActive(false);
    return ribbon;
}

SceneObject* BuildFinishedPopUp(SceneObject* popUps, GameplayManager* gm) {
    SceneObject *holder = nullptr, *body = nullptr;
    SceneObject* popUp = PopUpRoot(popUps, "LevelFinishedPopup", {900, 1120}, &holder, &body);
    SceneObject* title = Header(body, "TitleHolder", "Level complete!", 460, 820);
    gm->hideGos.push_back(title);
    SceneObject* chef = W::Node(body, "ChefHat", {0, 575}, {170, 170});
    Quiet(W::AddImage(chef, "button_round", Theme::Butter));
    Quiet(W::ImageNode(chef, "Icon", "icon_chef_hat", Theme::WoodDark, {0, 0}, {110, 110}));
    gm->hideGos.push_back(chef);

    Text* congo = QuietText(W::TextNode(body, "CongoText",
                                        "Congratulations, chef! You have finished every level of the game.", 54,
                                        Theme::Tomato, {0, 400}, {800, 240}));
    congo->wrap = true;
    gm->congoText = congo->gameObject;
    congo->gameObject->SetActive(false);

    QuietText(W::TextNode(holder, "AlreadyCompletedText", "Already completed", 58, Theme::Wood, {0, 190}, {780, 120}));
    SceneObject* stars = W::Node(holder, "StarNumberHolder", {0, 190}, {300, 300});
    SceneObject* starAnim = W::Fill(stars, "AnimationHolder");
    Quiet(W::ImageNode(starAnim, "Star", "icon_star", Theme::Butter, {0, 0}, {300, 300}));
    QuietText(W::TextNode(starAnim, "Text", "0", 76, Theme::WoodDark, {0, -8}, {200, 100}));
    LevelClips::Star(*starAnim->AddComponent<Animator>());

    SceneObject* coins = W::Node(body, "CoinsHolder", {0, -90}, {360, 120});
    Quiet(W::AddImage(coins, "pill", Theme::Peach));
    Quiet(W::ImageNode(coins, "Coin", "icon_coin", Theme::Butter, {-110, 0}, {90, 90}));
    gm->CoinsCountText = QuietText(W::TextNode(coins, "CoinsCountText", "0", 60, Theme::Cocoa, {40, 0}, {220, 90}));
    // What this level earned, and where it leaves the player in the world.
    QuietText(W::TextNode(body, "EarnedText", "", 46, Theme::TomatoDark, {0, 4}, {820, 64}));
    QuietText(W::TextNode(body, "WhereText", "", 44, Theme::Cocoa, {0, -196}, {840, 62}));
    SceneObject* bar = W::Node(body, "WorldProgress", {-110, -258}, {500, 28});
    Quiet(W::AddImage(bar, "pill", Theme::Crust));
    Image* fill = Quiet(W::ImageNode(bar, "Fill", "pill", Theme::Basil, {0, 0}, {500, 28}));
    fill->filled = true;
    fill->fillAmount = 0;
    QuietText(W::TextNode(bar, "Count", "", 38, Theme::Wood, {370, 0}, {230, 54}, Text::Align::Left));

    W::TextButton(holder, "BtnNext", "Next", W::ButtonStyle::Basil, {0, -380}, {480, 160},
                  [gm] { gm->NextLevelPressed(); })
        ->mainAction = 1;
    gm->worldEndRibbon = BuildRibbon(holder);
    // Sharing the finished board: a capture of the screen with a short boast.
    Share* share = popUp->AddComponent<Share>();
    W::IconButton(holder, "BtnShare", "share", W::ButtonStyle::Wood, {340, -380}, 130,
                  [share] { share->ShareScreenshotWithText(kShareText); });
    // A daily or a friend's puzzle: how it went, as text for a chat (no letters in it).
    W::TextButton(holder, "BtnShareResult", "Share result", W::ButtonStyle::Wood, {0, 45}, {440, 100}, [gm, share] {
        const bool shared = gm->ShareResult();
        if (share->toast) share->toast->Show(shared ? "Result copied: paste it to a friend" : "Nothing to copy the result to here");
    })->gameObject->SetActive(false);
    Finish(popUp);
    return popUp;
}

// The outer holder is what gets switched on and off, and the inner curtain is what the animator
// moves. The manager receives the holder.
SceneObject* BuildCurtain(SceneObject* canvas) {
    SceneObject* holder = W::Fill(canvas, "LoadingHolder");
    SceneObject* curtain = W::Fill(holder, "Curtain");
    curtain->AddComponent<AnimEvents>();
    // The map's curtain exactly, so arriving here behind it shows no jump.
    LoadingCurtain::Dress(*curtain);
    Clips::AddCurtainStates(*curtain->AddComponent<Animator>());
    holder->SetActive(false);
    return holder;
}

// --- the scene's parts, in the order they are stacked ---

// The controller and the templates it builds the grid and the wheel from.
GameplayManager* AddController(SceneObject* canvas, MenuManager* menu) {
    SceneObject* controller = canvas->AddChild("GameplayManager");
    auto* gm = controller->AddComponent<GameplayManager>();
    gm->menuManager = menu;
    gm->levelSource = DailyPuzzle::TakeChosen();
    if (!gm->levelSource) gm->levelSource = FriendPuzzle::TakeChosen();
    gm->wordHolder = WordRow;
    gm->letterHolder = LetterCell;
    gm->emptyLetter = FillerCell;
    gm->selectedLetter = StripTile;
    gm->offeredLetter = WheelLetter;
    gm->lettersSprites = Theme::LetterSprites();
    gm->grid.cellMaxWidth = L::kCellSize;
    // A taller screen gives the board, and so the grid, the room above the design's top.
    gm->grid.panel = {L::kGridRoomWidth, L::kGridHeight - 60};
    gm->grid.panelGrowsUp = true;
    gm->grid.cellLargest = L::kCellLargest;
    return gm;
}

// The board: a wooden cutting board with the word rows.
void BuildBoard(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* board = W::Node(canvas, "Board", {0, L::kGridY}, {1050, L::kGridHeight});
    W::GrowWithScreen(board, true, false);
    Quiet(W::AddImage(board, "level_board", Theme::Board));
    gm->targetWordsHolder = Column(canvas, "TargetWordsHolder", 0, 1000, true);
    gm->targetWordsHolder1 = Column(canvas, "TargetWordsHolder1", -L::kColumnX, L::kColumnWidth, false);
    gm->targetWordsHolder2 = Column(canvas, "TargetWordsHolder2", L::kColumnX, L::kColumnWidth, false);
}

// Header: pause, sound, the level's name, coins.
void BuildHeader(SceneObject* canvas, GameplayManager* gm) {
    // The header keeps to the top of the screen's safe area.
    SceneObject* sign = W::PinToSafeTop(W::Node(canvas, "HeaderSign", {0, L::kHeaderY}, {520, 110}));
    Quiet(W::AddImage(sign, "level_sign", Theme::Wood));
    QuietText(W::TextNode(sign, "LevelNameAndNumber", "", 54, Theme::White, {0, 0}, {480, 90}));
    W::PinToSafeTop(W::IconButton(canvas, "BtnPause", "pause", W::ButtonStyle::Wood, {-470, L::kHeaderY}, 110,
                                  [gm] { gm->PauseGame(); })
                        ->gameObject);
    Button* sound = W::IconButton(canvas, "BtnSound", "sound", W::ButtonStyle::Wood, {-350, L::kHeaderY}, 110,
                                  [gm] { gm->ToggleSound(); });
    W::PinToSafeTop(sound->gameObject);
    if (SceneObject* face = sound->gameObject->Find("Face")) {
        SceneObject* off = W::Fill(face, "SoundOff");
        Quiet(W::AddImage(off, "button_round", Theme::Wood));
        Quiet(W::ImageNode(off, "Icon", "icon_sound_off", Theme::White, {0, 0}, {62, 62}));
        off->SetActive(false);
        gm->soundOffImageHolder = off;
        sound->gameObject->AddComponent<SoundOffMark>()->mark = off;
    }
    SceneObject* coins = W::PinToSafeTop(CoinCounter(canvas, "BtnCoins", {400, L::kHeaderY}, &gm->coinsText));
    coins->AddComponent<Button>()->AddListener([gm] { gm->OpenShop(); });
    gm->headerCoins = coins;
}

// The strip of selected letters, above the wheel.
void BuildStrip(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* strip = W::Node(canvas, "SelectedLetters", {0, L::kStripY}, {900, 120});
    // Fully transparent from the start, so the empty strip is not seen before the first letters
    // are picked.
    strip->AddComponent<CanvasGroup>()->alpha = 0;
    LevelClips::Strip(*strip->AddComponent<Animator>());
    SceneObject* stripHolder = W::Node(strip, "SelectedLettersHolder", {0, 0}, {120, 116});
    Quiet(W::AddImage(stripHolder, "level_strip", Theme::Tomato));
    auto* stripLayout = stripHolder->AddComponent<HorizontalLayoutGroup>();
    stripLayout->paddingLeft = stripLayout->paddingRight = 34;
    stripLayout->spacing = 2;
    stripLayout->childAlignment = LayoutGroup::Alignment::MiddleCenter;
    stripLayout->childControlWidth = true;
    // The strip grows with the word from its centre. Five tiles give 5 * 78 + 4 * 2 + 2 * 34 = 466
    // units, so the width set on the holder above is only a starting value.
    stripHolder->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    gm->selectedLettersHolder = stripHolder;
}

// The wheel: a plate on the counter; the trail lies on the plate, under the letters.
LineRenderer* BuildWheel(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* pan = W::Node(canvas, "Pan", {0, L::kWheelY}, {L::kPlateSize, L::kPlateSize});
    W::AddImage(pan, "level_plate_rim", Theme::PlateRim);
    // The inner plate has a radius of 260. A letter reaches 192 + 60 = 252 units from the centre
    // and a picked one 192 + 67.2 = 259.2, so a larger tile, radius or picked scale would spill
    // onto the rim.
    Quiet(W::ImageNode(pan, "Plate", "level_plate", Theme::Plate, {0, 0}, {L::kPlateSize - 70, L::kPlateSize - 70}));
    SceneObject* trail = W::Node(pan, "Line", {0, 0}, {0, 0});
    auto* line = trail->AddComponent<LineRenderer>();
    // Measured in world units, unlike the sizes around it: 0.13 * 192 is about 25 canvas units.
    line->startWidth = line->endWidth = 0.13f;
    trail->AddComponent<Main>();
    gm->offeredLettersHolder = W::Node(pan, "OfferedLettersHolder", {0, 0}, {0, 0});
    return line;
}

// Side buttons: shuffle and hint beside the plate.
void BuildSideButtons(SceneObject* canvas, GameplayManager* gm) {
    W::IconButton(canvas, "BtnShuffle", "shuffle", W::ButtonStyle::Basil, {-L::kSideButtonX, -470}, 150,
                  [gm] { gm->ShuffleLetters(); });
    Button* hint = W::IconButton(canvas, "BtnHint", "bulb", W::ButtonStyle::Tomato, {L::kSideButtonX, -470}, 150,
                                 [gm] { gm->ShowHint(); });
    SceneObject* price = W::Node(hint->gameObject, "Price", {0, -92}, {150, 58});
    Quiet(W::AddImage(price, "pill", Theme::WoodDark));
    Quiet(W::ImageNode(price, "Coin", "icon_coin", Theme::Butter, {-40, 0}, {44, 44}));
    QuietText(W::TextNode(price, "Text", std::to_string(GlobalVariables::hintCost()), 40, Theme::White, {18, 0}, {80, 50}));
}

// The jar button below the shuffle, with its gauge, and the word that flies into it.
void BuildJarButton(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* jarButton = W::Node(canvas, "BtnExtraWords", {L::kJarX, L::kJarY}, {170, 170});
    W::AddImage(jarButton, "circle", Theme::Shadow);
    jarButton->AddComponent<Button>()->AddListener([gm] { gm->ExtraButtonClicked(); });
    SceneObject* jar = W::Fill(jarButton, "Jar");
    Quiet(W::AddImage(jar, "button_round", Theme::Flour));
    SceneObject* glow = W::Node(jar, "Glow", {0, 0}, {200, 200});
    Quiet(W::AddImage(glow, "ring_thick", Theme::Butter.WithAlpha(0.8f)));
    glow->SetActive(false);
    Quiet(W::ImageNode(jar, "Icon", "icon_jar", Theme::Apricot, {0, 6}, {110, 110}));
    LevelClips::Jar(*jar->AddComponent<Animator>());
    gm->extraWordButton = jarButton;
    SceneObject* gauge = W::Node(jarButton, "Gauge", {0, -108}, {160, 34});
    Quiet(W::AddImage(gauge, "level_bar_back", Theme::JarGaugeBack));
    Image* gaugeFill = Quiet(W::ImageNode(gauge, "Fill", "level_gauge_fill", Theme::JarGaugeFill, {0, 0}, {160, 34}));
    gaugeFill->filled = true;
    auto* gaugeView = gauge->AddComponent<JarGauge>();
    gaugeView->fill = gaugeFill;
    gaugeView->label = QuietText(W::TextNode(gauge, "Text", "", 28, Theme::White, {0, 0}, {150, 32}));
    // A board that never fills the jar shows no count toward it.
    gauge->SetActive(gm->BoardPaysJar());

    SceneObject* flying = W::Node(canvas, "WordIntoCookieJar", {0, L::kStripY}, {L::kJarLabelWidth, 84});
    for (auto [name, text, color] : {std::tuple{"BonusLabel", "Bonus word", Theme::BonusLabel},
                                     std::tuple{"AgainLabel", "Already in the jar", Theme::AgainLabel}}) {
        SceneObject* label = W::Fill(flying, name);
        Quiet(W::AddImage(label, "pill", color));
        Quiet(W::ImageNode(label, "Star", "icon_star", Theme::Butter, {-L::kJarLabelWidth / 2 + 44, 0}, {56, 56}));
        QuietText(W::TextNode(label, "Text", text, 38, Theme::White, {28, 0}, {L::kJarLabelWidth - 80, 70}));
        label->SetActive(false);
    }
    auto* flyingAnimator = flying->AddComponent<Animator>();
    LevelClips::WordIntoJar(*flyingAnimator, 0, L::kStripY, L::kJarX, L::kJarY);
    gm->wordIntoCookieJarAnimator = flyingAnimator;
}

// "Bonus level!" where the strip shows, while a bonus level's letters move in.
void BuildBonusBanner(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* banner = W::Node(canvas, "BonusLevelBanner", {0, L::kStripY}, {700, 150});
    Quiet(W::AddImage(banner, "pill", Theme::BonusLabel));
    QuietText(W::TextNode(banner, "Text", "Bonus level!", 80, Theme::Butter, {0, 0}, {640, 130}));
    gm->bonusLevelBanner = banner->AddComponent<Animator>();
    LevelClips::Banner(*gm->bonusLevelBanner);
}

// The streak texts and the animator that shows them, for the finger marker.
struct Streak {
    // These pointers belong to the scene. The struct just carries them from BuildStreak to
    // BuildFingerMarker, which copies them into FingerControls.
    Animator* animator = nullptr;
    std::vector<SceneObject*> texts;
};

// Streak texts, one shown on every third word in a row.
Streak BuildStreak(SceneObject* canvas) {
    Streak built;
    // Where the strip shows while swiping, under it and clear of the grid: the banner comes
    // after a word, when the strip has gone.
    SceneObject* streak = W::Node(canvas, "ConsecutiveWords", {0, L::kStripY}, {700, 170});
    built.animator = streak->AddComponent<Animator>();
    LevelClips::Streak(*built.animator);
    // The order of the words here is the order in which FingerControls receives their objects.
    // Each object is named after its word and starts hidden.
    for (const char* word : {"Great!", "Tasty!", "Delicious!", "Chef's kiss!"}) {
        SceneObject* t = W::Fill(streak, word);
        Quiet(W::AddImage(t, "pill", Theme::Plum));
        QuietText(W::TextNode(t, "Text", word, 92, Theme::Butter, {0, 0}, {640, 140}));
        t->SetActive(false);
        built.texts.push_back(t);
    }
    return built;
}

// The finger marker: the fingertip is a point swept along its path, with sparkles.
FingerControls* BuildFingerMarker(SceneObject* canvas, LineRenderer* line, const Streak& streak) {
    SceneObject* marker = W::Node(canvas, "FingerControls", {0, 0}, {L::kMarkerSize, L::kMarkerSize});
    auto* box = marker->AddComponent<BoxCollider2D>();
    box->round = true;
    // With no size of its own, the marker touches a letter only where its path crosses the disc.
    // Sweeping is what makes this work on fast swipes: a jump of 300 units between two frames
    // could otherwise pass right over a 120-unit disc.
    box->size = {0, 0};
    box->swept = true;
    // Off at the start, so the marker cannot pick letters until something switches it on.
    box->enabled = false;
    SceneObject* sparkleObject = marker->AddChild("FingerParticle");
    auto* sparkles = sparkleObject->AddComponent<ParticleSystem>();
    // At 40 a second, each living half a second, about 20 sparkles are alive at a time.
    sparkles->emissionRate = 40;
    sparkles->lifetime = 0.5f;
    sparkles->startSpeed = 90;
    sparkles->startSize = 22;
    sparkles->endSize = 4;
    sparkles->startColor = Theme::Butter;
    sparkles->endColor = Theme::Apricot.WithAlpha(0);
    auto* finger = marker->AddComponent<FingerControls>();
    finger->line = line;
    finger->consecutiveWordsAnimator = streak.animator;
    finger->consecutiveWordsSprites = streak.texts;
    // The keyboard gets a pointer to this same FingerControls, so both must live on while the
    // marker does.
    marker->AddComponent<KeyboardControls>()->finger = finger;
    return finger;
}

// Coins that fly from the level-finished pop-up into the header's counter, over the pop-ups.
void BuildCoinFlight(SceneObject* canvas, GameplayManager* gm) {
    // The coins are made once and kept hidden, ready for the manager to show and move, so a payout
    // larger than kFlyingCoins still flies no more than that many.
    SceneObject* flight = W::Fill(canvas, "CoinFlight");
    for (int i = 0; i < L::kFlyingCoins; ++i) {
        Image* coin = Quiet(W::ImageNode(flight, "Coin" + std::to_string(i), "icon_coin", Theme::Butter, {0, 0}, {70, 70}));
        coin->gameObject->SetActive(false);
        gm->flyingCoins.push_back(coin->gameObject);
    }
}

// The first level's guide: a hand over the wheel, its fingertip on the object's pivot.
TutorialHand* BuildTutorialHand(SceneObject* canvas, FingerControls* finger) {
    SceneObject* guide = W::Node(canvas, "TutorialHand", {0, L::kWheelY}, {0, 0});
    Image* hand = Quiet(W::ImageNode(guide, "Hand", "icon_hand", Theme::HandGuide, {L::kHandSize * 0.12f, -L::kHandSize * 0.47f},
                                     {L::kHandSize, L::kHandSize}));
    auto* tutorial = guide->AddComponent<TutorialHand>();
    tutorial->finger = finger;
    tutorial->hand = hand->gameObject;
    hand->gameObject->SetActive(false);
    return tutorial;
}

// The one-line tips, where the strip of selected letters shows: a tap puts one away.
void BuildTips(SceneObject* canvas, TutorialHand* tutorial) {
    SceneObject* tip = W::Node(canvas, "Tip", {0, L::kStripY}, {1000, 110});
    W::AddImage(tip, "pill", Theme::ToastBack);
    auto* tips = canvas->AddChild("LevelTips")->AddComponent<LevelTips>();
    tips->tip = tip;
    tips->tutorial = tutorial;
    tips->text = QuietText(W::TextNode(tip, "Text", "", 40, Theme::White, {-30, 0}, {860, 90}));
    Quiet(W::ImageNode(tip, "Close", "icon_close", Theme::White, {445, 0}, {44, 44}));
    W::AddButton(tip, [tips] { tips->Dismiss(); });
    tip->SetActive(false);
}

// The pause's way to the settings, which open over it and leave it waiting underneath.
void BuildPauseExtras(SceneObject& popUps, const PopUpPanel::Parts& pause, GameplayManager* gm) {
    if (SceneObject* textBg = pause.contentHolder->Find("TextBG")) textBg->SetOffsets({0, 140}, {0, 0});
    if (pause.message) pause.message->gameObject->sizeDelta.y -= 140;
    HowToPlay* howToPlay = HowToPlayPopUp::Build(popUps, gm->menuManager, false);
    SceneObject* settings = SettingsPopUp::Build(
        popUps, {.close = [gm] {
                     if (gm->menuManager) gm->menuManager->ClosePopUpOver(gm->menuManager->gameObject->Find("PopUps/PopUpSettings"));
                 },
                 .howToPlay = [howToPlay] { howToPlay->Open(); },
                 .toggleMusic = [](SoundSettings& panel) {
                     // The gameplay music is the one playing here, not the menu's.
                     SoundManager* sound = SoundManager::Instance();
                     if (SoundManager::musicOn() == 1) {
                         if (sound) sound->Stop_GameplayMusic();
                         panel.MusicOnOff();
                     } else {
                         panel.MusicOnOff();
                         if (sound) {
                             sound->Stop_MenuMusic();
                             sound->Play_GameplayMusic();
                         }
                     }
                 }});
    const float y = -pause.contentHolder->sizeDelta.y / 2 + 60;
    W::TextButton(pause.contentHolder, "BtnSettings", "Settings", W::ButtonStyle::Wood, {-200, y}, {380, 120},
                  [gm, settings] {
                      gm->PlayButtonClickSound();
                      if (gm->menuManager) gm->menuManager->ShowPopUpOver(settings);
                  });
    W::TextButton(pause.contentHolder, "BtnHowToPlay", "How to play", W::ButtonStyle::Wood, {200, y}, {380, 120},
                  [gm, howToPlay] {
                      gm->PlayButtonClickSound();
                      howToPlay->Open();
                  });
}

void BuildPopUps(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* popUps = W::Fill(canvas, "PopUps");
    PopUpPanel::PanelSpec pause;
    pause.name = "PausePopup";
    pause.title = "Paused";
    // Leaving drops the words found so far: say so, rather than promise they wait.
    pause.message = "Take a breather. Going home starts this level over.";
    pause.icon = "pause";
    pause.size = {900, 900};
    pause.buttons = {{"BtnHome", "Home", W::ButtonStyle::Wood, [gm] { gm->HomeButtonClicked(); }},
                     {"BtnContinue", "Continue", W::ButtonStyle::Basil, [gm] { gm->ContinueGame(); }}};
    PopUpPanel::Parts pauseParts = PopUpPanel::Build(*popUps, pause);
    gm->pausePopup = pauseParts.root;
    if (SceneObject* continueButton = pauseParts.buttonsHolder->Find("BtnContinue"))
        continueButton->GetComponent<Button>()->mainAction = 1;
    BuildPauseExtras(*popUps, pauseParts, gm);

    ShopManager* shop = ShopBuilder::AddShopManager(*canvas, *popUps, [gm](SceneObject* p) {
        if (gm->menuManager) gm->menuManager->ClosePopUpOver(p);
    });
    gm->videoNotAvailablePopup = shop->videoNotAvailablePopup;
    SceneObject* shopMenu = W::Fill(popUps, "ShopMenu");
    gm->coinsTextShop = ShopBuilder::FillShopPanel(*shopMenu, shop, [gm] { gm->CloseShop(); });
    Finish(shopMenu);
    gm->shopMenu = shopMenu;

    gm->extraWordsPopup = BuildJarPopUp(popUps, gm);
    gm->levelFinishedPopup = BuildFinishedPopUp(popUps, gm);
    gm->noInternetPopup = ShopBuilder::MessagePopUp(
        *popUps, "NoInternetPopup", "No connection",
        "The shop needs an internet connection. Please check your network and try again.", "close", "OK",
        [gm] {
            if (gm->menuManager && gm->noInternetPopup) gm->menuManager->ClosePopUpMenu(gm->noInternetPopup);
        });
    BuildMeaningCard(popUps, gm);
}

// Over everything: the tap blocker and the curtain.
void BuildCover(SceneObject* canvas, GameplayManager* gm) {
    SceneObject* blocker = W::Fill(canvas, "ClicksBlocker");
    // Clear but still a hit target: while active it swallows every tap on what lies beneath
    // without being seen. It must not be made Quiet.
    W::AddImage(blocker, "rect", Theme::Clear);
    blocker->SetActive(false);
    gm->clicksBlocker = blocker;
    gm->loadingHolder = BuildCurtain(canvas);
}

}  // namespace

void BuildLevelScene(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();  // the whole screen: the design sits in its middle
    auto* menu = canvas->AddComponent<MenuManager>();
    GameplayManager* gm = AddController(canvas, menu);
    BuildBackground(canvas);
    BuildBoard(canvas, gm);
    BuildHeader(canvas, gm);
    const Streak streak = BuildStreak(canvas);
    BuildBonusBanner(canvas, gm);
    BuildStrip(canvas, gm);
    LineRenderer* line = BuildWheel(canvas, gm);
    BuildSideButtons(canvas, gm);
    BuildJarButton(canvas, gm);
    BuildTips(canvas, BuildTutorialHand(canvas, BuildFingerMarker(canvas, line, streak)));
    BuildPopUps(canvas, gm);
    BuildCoinFlight(canvas, gm);
    // The share's answer, over the pop-ups.
    if (Share* share = gm->levelFinishedPopup->GetComponent<Share>()) share->toast = ToastView::Build(*canvas);
    BuildCover(canvas, gm);
}

bool StartLevelAt(int pack, int world, int level, std::string* error) {
    LevelsParser* parser = LevelsParser::levelParser();
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!parser) return fail("the level catalogue is not loaded");
    if (pack < 0 || pack >= parser->PackCount())
        return fail("there is no pack " + std::to_string(pack) + " (packs 0 to " +
                    std::to_string(parser->PackCount() - 1) + ")");
    if (world < 0 || world >= parser->WorldCount(pack))
        return fail("pack " + std::to_string(pack) + " has no world " + std::to_string(world) + " (worlds 0 to " +
                    std::to_string(parser->WorldCount(pack) - 1) + ")");
    if (level < 0 || level >= parser->LevelCount(pack, world))
        return fail("world " + std::to_string(world) + " of pack " + std::to_string(pack) + " has no level " +
                    std::to_string(level) + " (levels 0 to " + std::to_string(parser->LevelCount(pack, world) - 1) +
                    ")");
    LevelsParser::selectedPack() = pack;
    LevelsParser::selectedWorld() = world;
    LevelsParser::selectedLevel() = level;
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    return SceneManager::LoadScene("Level") || fail("the scene \"Level\" is not registered");
}

bool StartDailyPuzzle(const DateTime& date, std::string* error) {
    DailyPuzzle* daily = DailyPuzzle::instance();
    if (!daily || !daily->Choose(date)) {
        if (error) *error = daily ? "no daily puzzle: " + daily->error() : "the daily puzzle is not set up";
        return false;
    }
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    if (SceneManager::LoadScene("Level")) return true;
    if (error) *error = "the scene \"Level\" is not registered";
    return false;
}

bool StartFriendPuzzle(const std::string& code, std::string* error) {
    FriendPuzzle* friends = FriendPuzzle::instance();
    std::string reason;
    if (!friends || !friends->Choose(code, reason)) {
        if (error) *error = friends ? reason : "friend puzzles are not set up";
        return false;
    }
    GlobalVariables::playLoadingDepartAtTheBegining() = true;
    if (SceneManager::LoadScene("Level")) return true;
    if (error) *error = "the scene \"Level\" is not registered";
    return false;
}

}  // namespace lumora
