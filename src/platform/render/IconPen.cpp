/*
 * Computes the star points and the fallback detail colour that pens share.
 */
#include "platform/render/IconPen.h"

#include <cmath>

namespace lumora {

std::vector<IconPen::UV> IconPen::StarOutline(float cu, float cv, float outer, float inner) {
    std::vector<UV> outline;
    for (int i = 0; i < 10; ++i) {
        // Starts at 90 degrees and steps by 36, so even points are tips and odd ones notches: i =
        // 1 is an inner point at 126 degrees.
        const float a = (90.f + 36.f * i) * 3.14159265f / 180.f;
        const float r = i % 2 == 0 ? outer : inner;
        outline.push_back({cu + r * std::cos(a), cv + r * std::sin(a)});
    }
    return outline;
}

Color IconPen::DetailColor(const Sprite* sprite, Color main) {
    const bool own = sprite && sprite->secondary.a > 0;
    Color detail = own ? sprite->secondary : Color{main.r * 0.55f, main.g * 0.55f, main.b * 0.55f, 1.f};
    detail.a = (own ? sprite->secondary.a : 1.f) * main.a;
    return detail;
}

}  // namespace lumora
