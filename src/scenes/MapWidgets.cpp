/*
 * Creates sprites on first request and keeps them in a registry, and wraps UiBuilder in short
 * helpers for nodes, images, texts and buttons. The button helpers combine the smaller ones: a
 * box, a painted shape, a label or icon, then the click handler. Sprites are shared between
 * images, so callers get const pointers and do not own them.
 */
#include "scenes/MapWidgets.h"

#include <map>
#include <memory>

#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace lumora {

namespace {
// Sprites live for the whole run; the draw list points at them.
std::map<std::string, std::unique_ptr<Sprite>>& Registry() {
    // Created on the first call. The sprites are held by unique_ptr, so their addresses stay the
    // same as the map grows.
    static std::map<std::string, std::unique_ptr<Sprite>> sprites;
    return sprites;
}

// The name is the whole key. If it is already registered, the stored sprite is returned and the
// other arguments are ignored, so a name has to tell apart everything that may vary.
const Sprite* Make(const std::string& name, SpriteShape shape, float radius, const std::string& text = "",
                   Color secondary = {0, 0, 0, 0}, float outline = 0, bool gradient = false) {
    auto& reg = Registry();
    auto it = reg.find(name);
    if (it != reg.end()) return it->second.get();
    auto s = std::make_unique<Sprite>();
    s->name = name;
    s->shape = shape;
    s->radius = radius;
    s->text = text;
    s->secondary = secondary;
    s->outline = outline;
    s->gradient = gradient;
    // Taken before the move below, which leaves `s` empty.
    const Sprite* raw = s.get();
    reg.emplace(name, std::move(s));
    return raw;
}
}  // namespace

const Sprite* MapWidgets::Rounded(float radius, bool withEdge) {
    // The key uses the whole part of the radius: 58.5 gives "map_round_58", the same as 58, and
    // whichever is asked for first sets the shape for both.
    const std::string name = "map_round_" + std::to_string(static_cast<int>(radius)) + (withEdge ? "_edge" : "");
    return withEdge ? Make(name, SpriteShape::RoundedRect, radius, "", kCardEdge, 4)
                    : Make(name, SpriteShape::RoundedRect, radius);
}

const Sprite* MapWidgets::Circle() { return Make("map_circle", SpriteShape::Circle, 0); }

const Sprite* MapWidgets::IconSprite(const std::string& icon) {
    return Make("map_icon_" + icon, SpriteShape::Icon, 0, icon);
}

const Sprite* MapWidgets::Gradient() {
    return Make("map_backdrop", SpriteShape::Rect, 0, "", Theme::Peach, 0, true);
}

SceneObject* MapWidgets::Box(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    return UiBuilder::Node(parent, name, pos, size);
}

SceneObject* MapWidgets::Stretch(SceneObject* parent, const std::string& name) { return UiBuilder::Fill(parent, name); }

Image* MapWidgets::Paint(SceneObject* o, const Sprite* sprite, Color color) { return UiBuilder::AddImage(o, sprite, color); }

Text* MapWidgets::Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                        float fontSize, Color color, Text::Align align) {
    Text* t = UiBuilder::AddText(Box(parent, name, pos, size), text, fontSize, color);
    t->alignment = align;
    return t;
}

SceneObject* MapWidgets::Icon(SceneObject* parent, const std::string& name, const std::string& icon, Vec2 pos,
                              float side, Color color) {
    SceneObject* o = Box(parent, name, pos, {side, side});
    Image* img = Paint(o, IconSprite(icon), color);
    // Icons are decoration and let taps through to the button beneath.
    img->raycastTarget = false;
    return o;
}

Button* MapWidgets::MakeButton(SceneObject* o, std::function<void()> onClick) {
    Button* b = o->AddComponent<Button>();
    // An empty function is allowed and leaves a button without a listener.
    if (onClick) b->AddListener(std::move(onClick));
    return b;
}

SceneObject* MapWidgets::TextButton(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                                    const std::string& caption, Color color, std::function<void()> onClick,
                                    float fontSize) {
    SceneObject* o = Box(parent, name, pos, size);
    // The radius follows the height, so a button 100 high gets corners of 45, almost a half
    // circle.
    Paint(o, Rounded(size.y * 0.45f), color);
    Label(o, "Text", {0, 0}, {size.x - 40, size.y - 16}, caption, fontSize, kWhite);
    MakeButton(o, std::move(onClick));
    return o;
}

SceneObject* MapWidgets::IconButton(SceneObject* parent, const std::string& name, Vec2 pos, float side,
                                    const std::string& icon, Color color, std::function<void()> onClick) {
    SceneObject* o = Box(parent, name, pos, {side, side});
    Paint(o, Circle(), color);
    // The glyph takes 58% of the disc, about 65 units on a side of 112.
    Icon(o, "Icon", icon, {0, 0}, side * 0.58f, kWhite);
    MakeButton(o, std::move(onClick));
    return o;
}

}  // namespace lumora
