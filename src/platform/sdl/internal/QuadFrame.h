#pragma once
#include "platform/Math2D.h"

namespace lumora {

// The local frame of a drawn rectangle: x along its bottom edge, y along its left edge, both
// in canvas units, origin at the lower-left corner. Rotation and mirroring come from the corners.
struct QuadFrame {
    Vec2 origin, axisX, axisY;  // unit axes in canvas space
    float w = 0, h = 0;
    static bool From(const Vec2 corners[4], QuadFrame& out);
    Vec2 ToCanvas(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
};

}  // namespace lumora
