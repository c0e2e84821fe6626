/*
 * Derives unit axes and side lengths from three of the corners, refusing a side too short to
 * divide by.
 */
#include "platform/sdl/internal/QuadFrame.h"

namespace lumora {

bool QuadFrame::From(const Vec2 c[4], QuadFrame& out) {
    Vec2 x = c[3] - c[0], y = c[1] - c[0];
    out.w = x.Length();
    out.h = y.Length();
    if (out.w < 1e-4f || out.h < 1e-4f) return false;
    out.origin = c[0];
    out.axisX = x / out.w;
    out.axisY = y / out.h;
    return true;
}

}  // namespace lumora
