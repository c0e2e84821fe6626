#pragma once
#include "platform/Math2D.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Sprite.h"

namespace lumora::testing {

// A sprite of that shape, named "test".
inline Sprite ShapeSprite(SpriteShape shape, float radius = 0) {
    Sprite s;
    s.name = "test";
    s.shape = shape;
    s.radius = radius;
    return s;
}

// A sprite command over a canvas rectangle (min corner and size, canvas units).
inline DrawCommand Quad(Rect r, Color color, const Sprite* sprite = nullptr) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.corners[0] = {r.x, r.y};
    c.corners[1] = {r.x, r.y + r.h};
    c.corners[2] = {r.x + r.w, r.y + r.h};
    c.corners[3] = {r.x + r.w, r.y};
    c.color = color;
    c.sprite = sprite;
    return c;
}

}  // namespace lumora::testing
