#include "scenes/Widgets.h"

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeAreaStretch.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/Theme.h"

namespace lumora {

namespace {

// Round faces share one sprite whatever the style, so there the style shows only through the tint
// from StyleColor.
const char* FaceSprite(Widgets::ButtonStyle style, bool round) {
    if (round) return "button_round";
    switch (style) {
        case Widgets::ButtonStyle::Basil: return "button_green";
        case Widgets::ButtonStyle::Wood: return "button_wood";
        case Widgets::ButtonStyle::Tomato: break;
    }
    return "button";
}

constexpr float kLift = 12;  // how far the face stands above its shadow

}  // namespace

// Gives the tint that goes over the sprite picked by FaceSprite. A new style needs a case in both,
// or it falls through to the Tomato look.
Color Widgets::StyleColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Basil: return Theme::Basil;
        case ButtonStyle::Wood: return Theme::Wood;
        case ButtonStyle::Tomato: break;
    }
    return Theme::Tomato;
}

SceneObject* Widgets::Node(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return UiBuilder::Node(parent, name, pos, size);
}

SceneObject* Widgets::Fill(SceneObject* parent, const std::string& name) { return UiBuilder::Fill(parent, name); }

SceneObject* Widgets::PinToSafeTop(SceneObject* o) { return UiBuilder::PinToSafeTop(o); }
SceneObject* Widgets::PinToSafeBottom(SceneObject* o) { return UiBuilder::PinToSafeBottom(o); }

SceneObject* Widgets::GrowWithScreen(SceneObject* o, bool up, bool down) {
    auto* stretch = o->AddComponent<SafeAreaStretch>();
    stretch->growUp = up;
    stretch->growDown = down;
    return o;
}

Image* Widgets::AddImage(SceneObject* o, const std::string& sprite, Color color) {
    // An empty name asks for no sprite on purpose and skips the lookup, which would log a warning.
    // An unknown name also ends up as null, but with that warning.
    return AddImage(o, sprite.empty() ? nullptr : Theme::GetSprite(sprite), color);
}

Image* Widgets::AddImage(SceneObject* o, const Sprite* sprite, Color color) {
    return UiBuilder::AddImage(o, sprite, color);
}

Image* Widgets::ImageNode(SceneObject* parent, const std::string& name, const std::string& sprite, Color color,
                          Vec2 pos, Vec2 size) {
    return AddImage(Node(parent, name, pos, size), sprite, color);
}

Text* Widgets::TextNode(SceneObject* parent, const std::string& name, const std::string& text, float fontSize,
                        Color color, Vec2 pos, Vec2 size, Text::Align align) {
    Text* t = UiBuilder::AddText(Node(parent, name, pos, size), text, fontSize, color);
    t->alignment = align;
    return t;
}

SceneObject* Widgets::Icon(SceneObject* parent, const std::string& name, const std::string& icon, Vec2 pos,
                           float side, Color color) {
    SceneObject* o = Node(parent, name, pos, {side, side});
    // Only the icon is taken out of raycasts, so a tap on it can reach the disc or button it lies
    // on.
    AddImage(o, Theme::FlatIcon(icon), color)->raycastTarget = false;
    return o;
}

SceneObject* Widgets::IconDisc(SceneObject* parent, const std::string& name, Vec2 pos, float diameter, Color color,
                               const std::string& icon, float iconSide, Vec2 iconOffset) {
    SceneObject* disc = Node(parent, name, pos, {diameter, diameter});
    AddImage(disc, Theme::FlatCircle(), color);
    Icon(disc, "Icon", icon, iconOffset, iconSide, Theme::White);
    return disc;
}

Button* Widgets::AddButton(SceneObject* o, std::function<void()> onClick) {
    Button* button = o->AddComponent<Button>();
    // With an empty function the button is still made, only without a listener; the caller can add
    // one through the returned pointer.
    if (onClick) button->AddListener(std::move(onClick));
    return button;
}

Button* Widgets::TextButton(SceneObject* parent, const std::string& name, const std::string& label,
                            ButtonStyle style, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    SceneObject* root = Node(parent, name, pos, size);
    // The shadow image sits on the same object as the Button, while the face and label above it
    // let taps through, so the root is what gets tapped.
    AddImage(root, "pill", Theme::Shadow);
    Button* button = AddButton(root, std::move(onClick));
    SceneObject* face = Fill(root, "Face");
    // Both corners get the same shift, so the face keeps its size and moves up 12 units, leaving a
    // strip of shadow below.
    face->SetOffsets({0, kLift}, {0, kLift});
    Image* faceImage = AddImage(face, FaceSprite(style, false), StyleColor(style));
    faceImage->raycastTarget = false;
    // Clear of the pill's rounded ends, so a long caption does not run into them.
    Text* text = TextNode(face, "Label", label, Theme::kButtonFont, Theme::White, {0, 0}, {size.x - 100, size.y - 30});
    text->raycastTarget = false;
    return button;
}

Button* Widgets::IconButton(SceneObject* parent, const std::string& name, const std::string& icon,
                            ButtonStyle style, Vec2 pos, float diameter, std::function<void()> onClick) {
    SceneObject* root = Node(parent, name, pos, {diameter, diameter});
    AddImage(root, "circle", Theme::Shadow);
    Button* button = AddButton(root, std::move(onClick));
    SceneObject* face = Fill(root, "Face");
    face->SetOffsets({0, kLift * 0.7f}, {0, kLift * 0.7f});
    Image* faceImage = AddImage(face, FaceSprite(style, true), StyleColor(style));
    faceImage->raycastTarget = false;
    // Goes through the "icon_" name and so gets the icon with the dark secondary colour, not the
    // one-colour version that Icon draws.
    Image* iconImage = ImageNode(face, "Icon", "icon_" + icon, Theme::White, {0, 0}, {diameter * 0.56f, diameter * 0.56f});
    iconImage->raycastTarget = false;
    return button;
}

SceneObject* Widgets::FlatTextButton(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                                     const std::string& caption, Color color, std::function<void()> onClick,
                                     float fontSize) {
    SceneObject* o = Node(parent, name, pos, size);
    // The radius follows the height: a button 100 high gets 45, a little short of the 50 that
    // would make half-round ends.
    AddImage(o, Theme::Rounded(size.y * 0.45f), color);
    TextNode(o, "Text", caption, fontSize, Theme::White, {0, 0}, {size.x - 40, size.y - 16});
    AddButton(o, std::move(onClick));
    return o;
}

SceneObject* Widgets::FlatIconButton(SceneObject* parent, const std::string& name, Vec2 pos, float side,
                                     const std::string& icon, Color color, std::function<void()> onClick) {
    SceneObject* o = Node(parent, name, pos, {side, side});
    AddImage(o, Theme::FlatCircle(), color);
    Icon(o, "Icon", icon, {0, 0}, side * 0.58f, Theme::White);
    AddButton(o, std::move(onClick));
    return o;
}

SceneObject* Widgets::LetterTiles(SceneObject* parent, const std::string& name, const std::string& word, Vec2 pos,
                                  float tileSize, float gap) {
    const int n = int(word.size());
    const float step = tileSize + gap;
    // The width counts one gap per tile, which leaves half a gap at either end: five tiles of 100
    // with a gap of 10 make 550. An empty word gives a row of no width and no tiles.
    SceneObject* row = Node(parent, name, pos, {n * step, tileSize + 20});
    for (int i = 0; i < n; ++i) {
        // Centres the tiles on the row. With a step of 110, five letters stand at -220, -110, 0,
        // 110 and 220, and four at -165, -55, 55 and 165; the float division keeps the half step
        // that an even count needs.
        SceneObject* tile = Node(row, "Tile" + std::to_string(i), {(i - (n - 1) / 2.f) * step, 0}, {tileSize, tileSize});
        AddImage(tile, "tile", Theme::Flour);
        // Alternate a slight tilt so the word looks laid out by hand.
        tile->localRotation = (i % 2 == 0 ? -4.f : 3.f);
        // One char makes one tile, and its case is kept in the sprite's name. As a child of the
        // tile, the glyph tilts with it.
        Image* glyph = ImageNode(tile, "Letter", "glyph_" + std::string(1, word[i]), Theme::TomatoDark, {0, 4},
                                 {tileSize * 0.62f, tileSize * 0.62f});
        glyph->raycastTarget = false;
    }
    return row;
}

SceneObject* Widgets::KitchenBackdrop(SceneObject* parent) {
    SceneObject* back = Fill(parent, "Background");
    AddImage(back, "background", Theme::Cream)->raycastTarget = false;
    struct Plate {
        Vec2 pos;
        float size;
    };
    // Faint plates round the edges, like a table seen from above.
    for (const Plate& p : {Plate{{-470, 760}, 420}, Plate{{500, 330}, 360}, Plate{{-520, -420}, 380},
                           Plate{{460, -860}, 460}}) {
        Image* plate = ImageNode(back, "Plate", "circle", Theme::Flour.WithAlpha(0.55f), p.pos, {p.size, p.size});
        plate->raycastTarget = false;
        // The rim is the plate's child, so it stays centred on the plate wherever that is placed.
        Image* rim = ImageNode(plate->gameObject, "Rim", "ring", Theme::Crust.WithAlpha(0.35f), {0, 0},
                               {p.size * 0.78f, p.size * 0.78f});
        rim->raycastTarget = false;
    }
    const char* letters = "WORDSPUZ";
    const Vec2 spots[] = {{-150, 690}, {360, 640}, {-420, 90}, {420, -120}, {-440, -560}, {300, -520},
                          {-60, 860}, {80, -900}};
    // The count must match both the letters and the spots above; a new crumb needs an entry in
    // each.
    for (int i = 0; i < 8; ++i) {
        Image* tile = ImageNode(back, "Crumb" + std::to_string(i), "tile", Theme::Crust.WithAlpha(0.22f), spots[i],
                                {90, 90});
        tile->raycastTarget = false;
        // A fixed scatter of tilts between -25 and 24 degrees, the same on every build: the first
        // four are -25, 12, -1 and -14.
        tile->gameObject->localRotation = float((i * 37) % 50 - 25);
        Image* glyph = ImageNode(tile->gameObject, "Letter", "glyph_" + std::string(1, letters[i]),
                                 Theme::Wood.WithAlpha(0.25f), {0, 0}, {56, 56});
        glyph->raycastTarget = false;
    }
    return back;
}

}  // namespace lumora
