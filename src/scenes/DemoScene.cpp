#include "scenes/DemoScene.h"

#include <cmath>
#include <string>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "scenes/DemoMotion.h"
#include "scenes/GameIcons.h"
#include "scenes/Theme.h"

namespace lumora {

namespace {

constexpr Color kGold = Theme::DemoGold;
constexpr Color kCream = Theme::DemoCream;
constexpr Color kPlum = Theme::DemoPlum;

// Fills a Sprite field by field so that the constants below can each be written as one expression.
// Arguments left out give no radius, text, outline or gradient, and a fully transparent secondary
// colour.
Sprite MakeSprite(std::string name, SpriteShape shape, float radius = 0, std::string text = "",
                  Color secondary = {0, 0, 0, 0}, float outline = 0, bool gradient = false) {
    Sprite s;
    s.name = std::move(name);
    s.shape = shape;
    s.radius = radius;
    s.text = std::move(text);
    s.secondary = secondary;
    s.outline = outline;
    s.gradient = gradient;
    return s;
}

// Build passes these by address, and their namespace scope keeps the addresses valid for as long
// as the program runs.
const Sprite kBackground = MakeSprite("demo_background", SpriteShape::Rect, 0, "", Theme::DemoNightGradient, 0, true);
const Sprite kPanel = MakeSprite("demo_panel", SpriteShape::RoundedRect, 44, "", Theme::DemoGold, 8);
const Sprite kTile = MakeSprite("demo_tile", SpriteShape::RoundedRect, 24);
const Sprite kDisc = MakeSprite("demo_disc", SpriteShape::Circle);
const Sprite kRing = MakeSprite("demo_ring", SpriteShape::Ring, 28);
const Sprite kThinRing = MakeSprite("demo_thin_ring", SpriteShape::Ring, 6);
const Sprite kBar = MakeSprite("demo_bar", SpriteShape::RoundedRect, 30, "", Theme::DemoBarGradient, 0, true);

const Sprite& IconSprite(int i) {
    // Made on the first call, one sprite per name in the order of GameIcons::Names(), so index i
    // means the same icon in both. The vector is not changed afterwards, which keeps the returned
    // references valid. The caller must keep i between 0 and the number of names less one.
    static std::vector<Sprite> sprites = [] {
        std::vector<Sprite> v;
        for (const std::string& name : GameIcons::Names())
            v.push_back(MakeSprite("icon_" + name, SpriteShape::Icon, 0, name, Theme::DemoIconShade));
        return v;
    }();
    return sprites[i];
}

const Sprite& GlyphSprite(char letter) {
    // Holds 26 sprites, so 'A' gives index 0 and 'L' gives 11. Only capital letters are valid: any
    // other character would index outside the vector.
    static std::vector<Sprite> sprites = [] {
        std::vector<Sprite> v;
        for (char c = 'A'; c <= 'Z'; ++c)
            v.push_back(MakeSprite(std::string("glyph_") + c, SpriteShape::Glyph, 0, std::string(1, c)));
        return v;
    }();
    return sprites[letter - 'A'];
}

}  // namespace

void DemoScene::Register() {
    // The painters go in before the scene can be loaded, because the icon sprites refer to them
    // only by name.
    GameIcons::Register();
    SceneManager::Register(kName, &DemoScene::Build);
}

void DemoScene::Build(Scene& scene) {
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();

    SceneObject* background = canvas->AddChild("Background");
    background->StretchToParent();
    UiBuilder::AddImage(background, &kBackground, Theme::DemoNight)->raycastTarget = false;

    // Title panel: a rounded rectangle with an outline, and text.
    SceneObject* panel = UiBuilder::Node(canvas, "TitlePanel", {0, 700}, {860, 250});
    UiBuilder::AddImage(panel, &kPanel, kPlum);
    SceneObject* title = UiBuilder::Node(panel, "Title", {0, 20}, {800, 170});
    UiBuilder::AddText(title, "Lumora", 130, kGold);
    SceneObject* subtitle = UiBuilder::Node(panel, "Subtitle", {0, -80}, {800, 60});
    UiBuilder::AddText(subtitle, "engine demo", 44, kCream);

    // Every icon, in rows arranged by layout groups.
    SceneObject* grid = UiBuilder::Node(canvas, "IconGrid", {0, 400}, {1000, 250});
    auto* column = grid->AddComponent<VerticalLayoutGroup>();
    column->spacing = 14;
    column->childAlignment = LayoutGroup::Alignment::MiddleCenter;
    const std::vector<std::string>& icons = GameIcons::Names();
    const int iconCount = static_cast<int>(icons.size());
    const int perRow = (iconCount + 1) / 2;
    for (int row = 0; row < 2; ++row) {
        SceneObject* r = UiBuilder::Node(grid, "Row" + std::to_string(row + 1), {0, 0}, {1000, 110});
        auto* rowLayout = r->AddComponent<HorizontalLayoutGroup>();
        rowLayout->spacing = 8;
        rowLayout->childAlignment = LayoutGroup::Alignment::MiddleCenter;
        auto* rowSize = r->AddComponent<LayoutElement>();
        rowSize->preferredHeight = 110;
        for (int i = row * perRow; i < std::min(iconCount, (row + 1) * perRow); ++i) {
            SceneObject* tile = UiBuilder::Node(r, "Icon_" + icons[i], {0, 0}, {82, 82});
            auto* element = tile->AddComponent<LayoutElement>();
            element->preferredWidth = 82;
            element->preferredHeight = 82;
            UiBuilder::AddImage(tile, &IconSprite(i), kGold);
        }
    }

    // Fills: a radial ring and a horizontal bar with a gradient.
    SceneObject* ringBack = UiBuilder::Node(canvas, "RingBack", {-330, 120}, {210, 210});
    UiBuilder::AddImage(ringBack, &kRing, Theme::DemoFaintWhite);
    SceneObject* ringObj = UiBuilder::Node(canvas, "Ring", {-330, 120}, {210, 210});
    Image* ring = UiBuilder::AddImage(ringObj, &kRing, Theme::DemoRing);
    ring->filled = true;
    ring->fillMethod = Image::FillMethod::Radial;
    SceneObject* ringText = UiBuilder::Node(ringObj, "RingLabel", {0, 0}, {150, 80});
    UiBuilder::AddText(ringText, "25", 60, kCream);

    SceneObject* barBack = UiBuilder::Node(canvas, "BarBack", {150, 150}, {500, 64});
    UiBuilder::AddImage(barBack, &kTile, Theme::DemoBarTrack);
    SceneObject* barObj = UiBuilder::Node(canvas, "Bar", {150, 150}, {500, 64});
    Image* bar = UiBuilder::AddImage(barObj, &kBar, Theme::DemoBar);
    bar->filled = true;
    bar->fillMethod = Image::FillMethod::Horizontal;
    SceneObject* left = UiBuilder::Node(canvas, "LeftText", {150, 70}, {500, 60});
    UiBuilder::AddText(left, "left", 40, kCream)->alignment = Text::Align::Left;
    SceneObject* right = UiBuilder::Node(canvas, "RightText", {150, 70}, {500, 60});
    UiBuilder::AddText(right, "right", 40, kCream)->alignment = Text::Align::Right;

    // A letter wheel: tiles with glyphs on a turning disc.
    SceneObject* wheel = UiBuilder::Node(canvas, "Wheel", {0, -330}, {560, 560});
    UiBuilder::AddImage(wheel, &kDisc, Theme::DemoDiscWhite);
    SceneObject* rim = UiBuilder::Node(wheel, "Rim", {0, 0}, {560, 560});
    UiBuilder::AddImage(rim, &kThinRing, Theme::DemoRimWhite);
    const std::string word = "LUMORA";
    std::vector<SceneObject*> letters;
    for (size_t i = 0; i < word.size(); ++i) {
        float a = 1.5707963f + 6.2831853f * i / word.size();
        SceneObject* tile = UiBuilder::Node(wheel, std::string("Letter_") + word[i], {200 * std::cos(a), 200 * std::sin(a)},
                                  {140, 140});
        UiBuilder::AddImage(tile, &kTile, kCream);
        SceneObject* glyph = UiBuilder::Node(tile, "Glyph", {0, 0}, {110, 110});
        UiBuilder::AddImage(glyph, &GlyphSprite(word[i]), kPlum);
        letters.push_back(tile);
    }

    // A trail line and sparkles.
    SceneObject* trail = UiBuilder::Node(canvas, "Trail", {0, 0}, {10, 10});
    auto* line = trail->AddComponent<LineRenderer>();
    line->startColor = Theme::DemoTrailStart;
    line->endColor = Theme::DemoTrailEnd;
    line->startWidth = line->endWidth = 0.09f;

    SceneObject* sparklesObj = UiBuilder::Node(canvas, "Sparkles", {0, -860}, {10, 10});
    auto* sparkles = sparklesObj->AddComponent<ParticleSystem>();
    sparkles->emitBox = {900, 20};
    sparkles->direction = 90;
    sparkles->spreadDegrees = 40;
    sparkles->startSpeed = 220;
    sparkles->lifetime = 2.2f;
    sparkles->emissionRate = 30;
    sparkles->gravity = {0, -40};
    sparkles->startColor = kGold;
    sparkles->endColor = Theme::DemoSparkEnd;
    sparkles->startSize = 20;
    sparkles->endSize = 6;
    sparkles->burstCount = 40;

    auto* motion = canvas->AddComponent<DemoMotion>();
    motion->wheel = wheel;
    motion->upright = letters;
    motion->ring = ring;
    motion->bar = bar;
    motion->line = line;
    motion->sparkles = sparkles;
}

}  // namespace lumora
