#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

// A trigger area centred on its object's pivot (plus offset), in canvas units, scaled by the
// object's accumulated scale: a box, or (round) the disc inscribed in that box, so a round one
// of size 0 is a point. Only enabled colliders of active objects take part.
class BoxCollider2D : public Component {
public:
    Vec2 size{100, 100};
    Vec2 offset{0, 0};
    bool isTrigger = true;
    bool round = false;
    // A collider that moves far between frames (the finger marker): its path from last frame's
    // position to this frame's is tested, and every box it crossed is reported in crossing order.
    bool swept = false;

    BoxCollider2D();
    Rect CanvasBounds() const;  // axis-aligned bounds now
    Vec2 CanvasCenter() const;
    float CanvasRadius() const;  // half the smaller side of the bounds; of a round one, its radius
    // Forgets last frame's position, so a jump (a new touch far from the last one) is not
    // swept across everything between.
    void ResetPath() { hasLast = false; }

    // Engine bookkeeping: position at the previous physics step.
    Vec2 lastCenter{0, 0};
    bool hasLast = false;
    std::int64_t lastStep = -1;   // physics step that last saw it
    std::uint64_t serial = 0;     // unique for the run: pair records never mix up a reused address
};

}  // namespace lumora
