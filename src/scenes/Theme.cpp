#include "scenes/Theme.h"

#include <map>
#include <memory>

#include "platform/Log.h"

namespace lumora {

namespace {

// Fields left out fall back to no radius, a transparent secondary colour, no outline, no gradient
// and no text. In the rows below, the secondary colour comes with an outline width, the gradient
// flag or both.
Sprite Make(std::string name, SpriteShape shape, float radius = 0, Color secondary = {0, 0, 0, 0},
            float outline = 0, bool gradient = false, std::string text = "") {
    Sprite s;
    s.name = std::move(name);
    s.shape = shape;
    s.radius = radius;
    s.secondary = secondary;
    s.outline = outline;
    s.gradient = gradient;
    s.text = std::move(text);
    return s;
}

// The shared sprites. Append new rows at the end.
std::vector<Sprite> BuiltIn() {
    return {
        Make("background", SpriteShape::Rect, 0, Theme::Peach, 0, true),
        Make("dim", SpriteShape::Rect),
        Make("rect", SpriteShape::Rect),
        Make("circle", SpriteShape::Circle),
        Make("ring", SpriteShape::Ring, 10),
        Make("ring_thick", SpriteShape::Ring, 26),
        Make("panel", SpriteShape::RoundedRect, 56, Theme::Crust, 8),
        Make("panel_header", SpriteShape::RoundedRect, 44, Theme::TomatoDark, 0, true),
        Make("panel_inset", SpriteShape::RoundedRect, 32, Theme::Crust, 4),
        Make("shadow", SpriteShape::RoundedRect, 60),
        Make("button", SpriteShape::RoundedRect, 48, Theme::TomatoDark, 0, true),
        Make("button_green", SpriteShape::RoundedRect, 48, Theme::BasilDark, 0, true),
        Make("button_wood", SpriteShape::RoundedRect, 48, Theme::WoodDark, 0, true),
        Make("button_round", SpriteShape::Circle, 0, Theme::Flour, 6),
        Make("pill", SpriteShape::RoundedRect, 40),
        Make("tile", SpriteShape::RoundedRect, 28, Theme::Crust, 6),
        Make("curtain", SpriteShape::Rect, 0, Theme::TomatoDark, 0, true),
        Make("curtain_edge", SpriteShape::RoundedRect, 14, Theme::Apricot, 0, true),
        Make("curtain_low", SpriteShape::Rect, 0, Theme::Tomato, 0, true),
        Make("intro_backdrop", SpriteShape::Rect, 0, Theme::IntroBackdrop, 0, true),
        // The gameplay scene.
        Make("level_wall", SpriteShape::Rect, 0, Theme::WallGradient, 0, true),
        Make("level_counter", SpriteShape::Rect, 0, Theme::CounterGradient, 0, true),
        Make("level_counter_edge", SpriteShape::RoundedRect, 10, Theme::Wood, 0, true),
        Make("level_board", SpriteShape::RoundedRect, 48, Theme::BoardEdge, 10),
        Make("level_sign", SpriteShape::RoundedRect, 40, Theme::WoodDark, 6, true),
        Make("level_plate_rim", SpriteShape::Circle, 0, Theme::PlateRimEdge, 12),
        Make("level_plate", SpriteShape::Circle, 0, Theme::PlateGradient, 0, true),
        Make("level_letter_disc", SpriteShape::Circle, 0, Theme::Crust, 6),
        Make("level_cell_face", SpriteShape::RoundedRect, 18, Theme::CellEdge, 4),
        Make("level_cell_slot", SpriteShape::RoundedRect, 18),
        Make("level_strip", SpriteShape::RoundedRect, 50, Theme::TomatoDark, 0, true),
        Make("level_bar_back", SpriteShape::RoundedRect, 30),
        Make("level_bar_fill", SpriteShape::RoundedRect, 30, Theme::JarGaugeFillGradient, 0, true),
        Make("level_tile_row", SpriteShape::Rect, 0),
        // The keyboard's focus ring: two rings for round buttons, bars for the others.
        Make("focus_ring", SpriteShape::Ring, 8),
        Make("focus_ring_wide", SpriteShape::Ring, 16),
        Make("level_gauge_fill", SpriteShape::RoundedRect, 30, Theme::JarGaugeFillShade, 0, true),
    };
}

std::map<std::string, std::unique_ptr<Sprite>>& Registry() {
    // The lambda runs once, on the first call, so even a caller that runs during static
    // initialisation finds the built-in rows in place.
    static std::map<std::string, std::unique_ptr<Sprite>> registry = [] {
        std::map<std::string, std::unique_ptr<Sprite>> r;
        for (Sprite& s : BuiltIn()) {
            // The name is copied before the sprite is moved from, because the move may empty
            // s.name. Should two rows share a name, the later one replaces the earlier.
            std::string key = s.name;
            r[key] = std::make_unique<Sprite>(std::move(s));
        }
        return r;
    }();
    return registry;
}

}  // namespace

// An exact match comes first, so a sprite defined outright as "icon_x" or "glyph_x" wins over the
// one that would be made from the prefix.
const Sprite* Theme::GetSprite(const std::string& name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) return it->second.get();
    // Searching from position 0 can only match at the very start. "icon_star" therefore becomes
    // Icon("star"), while "map_icon_star" is not taken for an icon and is found only once FlatIcon
    // has defined it.
    if (name.rfind("icon_", 0) == 0) return Icon(name.substr(5));
    if (name.rfind("glyph_", 0) == 0) return Glyph(name.substr(6));
    Log::Warning("Theme: no sprite \"" + name + "\"");
    return nullptr;
}

const Sprite* Theme::DefineSprite(const Sprite& sprite) {
    auto& slot = Registry()[sprite.name];
    // Indexing inserts a null slot for a new name, which is how new and known names are told
    // apart. A known sprite is overwritten in place, so pointers handed out earlier show the new
    // look.
    if (slot)
        *slot = sprite;
    else
        slot = std::make_unique<Sprite>(sprite);
    return slot.get();
}

// The sprite of that name, defined from `made` on first use.
const Sprite* Theme::Ensure(const Sprite& made) {
    // Unlike DefineSprite, this leaves an existing entry alone and ignores the fields of `made`. A
    // name must therefore spell out whatever varies in the look, as Rounded does with its radius
    // and edge.
    auto& r = Registry();
    if (auto it = r.find(made.name); it != r.end()) return it->second.get();
    return DefineSprite(made);
}

const Sprite* Theme::Icon(const std::string& iconName) {
    // Carries a dark secondary colour. FlatIcon uses the same artwork name with a transparent one,
    // and its own "map_icon_" prefix lets both versions stand in the table side by side.
    return Ensure(Make("icon_" + iconName, SpriteShape::Icon, 0, Theme::WoodDark, 0, false, iconName));
}

const Sprite* Theme::Glyph(const std::string& letter) {
    return Ensure(Make("glyph_" + letter, SpriteShape::Glyph, 0, {0, 0, 0, 0}, 0, false, letter));
}

const std::vector<const Sprite*>& Theme::LetterSprites() {
    // Built once and then shared; index 0 is 'A' and 25 is 'Z', so a capital's index is letter -
    // 'A'.
    static const std::vector<const Sprite*> sprites = [] {
        std::vector<const Sprite*> v;
        for (char c = 'A'; c <= 'Z'; ++c) v.push_back(Glyph(std::string(1, c)));
        return v;
    }();
    return sprites;
}

const Sprite* Theme::Rounded(float radius, bool withEdge) {
    // The name holds only the whole part of the radius: 67.5 gives "map_round_67". Radii with the
    // same whole part share the sprite made first.
    const std::string name = "map_round_" + std::to_string(static_cast<int>(radius)) + (withEdge ? "_edge" : "");
    return withEdge ? Ensure(Make(name, SpriteShape::RoundedRect, radius, Crust, 4))
                    : Ensure(Make(name, SpriteShape::RoundedRect, radius));
}

const Sprite* Theme::FlatCircle() { return Ensure(Make("map_circle", SpriteShape::Circle)); }

const Sprite* Theme::FlatIcon(const std::string& iconName) {
    return Ensure(Make("map_icon_" + iconName, SpriteShape::Icon, 0, {0, 0, 0, 0}, 0, false, iconName));
}

const Sprite* Theme::MapBackdrop() { return Ensure(Make("map_backdrop", SpriteShape::Rect, 0, Peach, 0, true)); }

}  // namespace lumora
