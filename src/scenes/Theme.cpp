#include "scenes/Theme.h"

#include <map>
#include <memory>

#include "platform/Log.h"

namespace lumora {

namespace {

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
        Make("intro_backdrop", SpriteShape::Rect, 0, Color::Hex(0x2f1c10), 0, true),
    };
}

std::map<std::string, std::unique_ptr<Sprite>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>> registry = [] {
        std::map<std::string, std::unique_ptr<Sprite>> r;
        for (Sprite& s : BuiltIn()) {
            std::string key = s.name;
            r[key] = std::make_unique<Sprite>(std::move(s));
        }
        return r;
    }();
    return registry;
}

}  // namespace

const Sprite* Theme::GetSprite(const std::string& name) {
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) return it->second.get();
    if (name.rfind("icon_", 0) == 0) return Icon(name.substr(5));
    if (name.rfind("glyph_", 0) == 0) return Glyph(name.substr(6));
    Log::Warning("Theme: no sprite \"" + name + "\"");
    return nullptr;
}

const Sprite* Theme::DefineSprite(const Sprite& sprite) {
    auto& slot = Registry()[sprite.name];
    if (slot)
        *slot = sprite;
    else
        slot = std::make_unique<Sprite>(sprite);
    return slot.get();
}

const Sprite* Theme::Icon(const std::string& iconName) {
    const std::string name = "icon_" + iconName;
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) return it->second.get();
    return DefineSprite(Make(name, SpriteShape::Icon, 0, Theme::WoodDark, 0, false, iconName));
}

const Sprite* Theme::Glyph(const std::string& letter) {
    const std::string name = "glyph_" + letter;
    auto& r = Registry();
    if (auto it = r.find(name); it != r.end()) return it->second.get();
    return DefineSprite(Make(name, SpriteShape::Glyph, 0, {0, 0, 0, 0}, 0, false, letter));
}

}  // namespace lumora
