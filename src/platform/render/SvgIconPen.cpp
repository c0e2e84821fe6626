/*
 * Turns pen calls into SVG elements appended to the caller's string. Points go through P, which
 * maps the unit square to a centred square in the rectangle, and lengths are scaled by side_.
 * Numbers are formatted by Num and colours by Paint. The pen holds the output string by reference,
 * so that string must outlive it.
 */
#include "platform/render/SvgIconPen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace lumora {

SvgIconPen::SvgIconPen(std::string& out, float width, float height, Color main, Color detail)
    : out_(out), main_(main), detail_(detail) {
    // The unit square fills the largest square of the rectangle, as on screen.
    side_ = std::min(width, height);
    // Centres the square: a 100 x 60 rectangle gives side_ 60, ox_ 20 and oy_ 0.
    ox_ = (width - side_) / 2;
    oy_ = (height - side_) / 2;
}

std::string SvgIconPen::Num(float value) {
    char buf[32];
    // Values that would round to zero are replaced by 0, so a tiny negative one is not written as
    // "-0".
    std::snprintf(buf, sizeof buf, "%.3f", std::fabs(value) < 5e-4f ? 0.f : value);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    // The point stops the zero stripping, so 100.000 becomes "100." and then "100", not "1".
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string SvgIconPen::Paint(Color c, const char* attribute) {
    // Clamping keeps each channel to two hex digits; 0.5 becomes 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    char buf[80];
    std::snprintf(buf, sizeof buf, " %s=\"#%02x%02x%02x\"", attribute, byte(c.r), byte(c.g), byte(c.b));
    std::string s = buf;
    if (c.a < 1) s += std::string(" ") + attribute + "-opacity=\"" + Num(std::clamp(c.a, 0.f, 1.f)) + "\"";
    return s;
}

std::string SvgIconPen::Points(const std::vector<UV>& pts) const {
    std::string s;
    for (const UV& p : pts) {
        const Vec2 q = P(p.u, p.v);
        s += (s.empty() ? "" : " ") + Num(q.x) + "," + Num(q.y);
    }
    return s;
}

void SvgIconPen::Poly(const std::vector<UV>& pts, Color c) {
    out_ += "<polygon points=\"" + Points(pts) + "\"" + Paint(c) + "/>\n";
}

void SvgIconPen::Box(float u0, float v0, float u1, float v1, Color c, float radius) {
    // The corners may come in any order; sorting them keeps the width and height from going
    // negative.
    const Vec2 a = P(std::min(u0, u1), std::min(v0, v1)), b = P(std::max(u0, u1), std::max(v0, v1));
    const float w = b.x - a.x, h = b.y - a.y;
    // Caps the rounding at half the shorter side.
    const float r = std::min(radius * side_, std::min(w, h) / 2);
    out_ += "<rect x=\"" + Num(a.x) + "\" y=\"" + Num(a.y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\"";
    if (r > 0) out_ += " rx=\"" + Num(r) + "\"";
    out_ += Paint(c) + "/>\n";
}

void SvgIconPen::Disc(float u, float v, float r, Color c) {
    const Vec2 p = P(u, v);
    out_ += "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(p.y) + "\" r=\"" + Num(r * side_) + "\"" + Paint(c) + "/>\n";
}

void SvgIconPen::Band(float u, float v, float r, float t, float fromDeg, float toDeg, Color c) {
    const Vec2 p = P(u, v);
    // A band thicker than its radius reaches the centre instead of getting a negative inner
    // radius.
    const float outer = r * side_, inner = std::max(0.f, (r - t) * side_);
    // An SVG arc that ends where it starts draws nothing, so a full turn needs a circle. With r
    // 0.4, t 0.1 and side_ 100, its radius is 35 and its stroke 10.
    if (toDeg - fromDeg >= 360) {
        // A whole ring: a stroke along the middle of the band.
        out_ += "<circle cx=\"" + Num(p.x) + "\" cy=\"" + Num(p.y) + "\" r=\"" + Num((outer + inner) / 2) +
                "\" fill=\"none\" stroke-width=\"" + Num(outer - inner) + "\"" + Paint(c, "stroke") + "/>\n";
        return;
    }
    auto at = [&p](float radius, float deg) {
        const float a = deg * 3.14159265f / 180.f;
        return Num(p.x + radius * std::cos(a)) + "," + Num(p.y + radius * std::sin(a));
    };
    // Angles grow from +u towards +v: SVG's positive sweep in these coordinates.
    const std::string large = toDeg - fromDeg > 180 ? "1" : "0";
    // Runs along the outer arc, straight in, and back along the inner arc with the opposite sweep
    // flag. Two arcs fit the same end points, and `large` picks the longer one past 180 degrees.
    out_ += "<path d=\"M" + at(outer, fromDeg) + " A" + Num(outer) + "," + Num(outer) + " 0 " + large + " 1 " +
            at(outer, toDeg) + " L" + at(inner, toDeg) + " A" + Num(inner) + "," + Num(inner) + " 0 " + large +
            " 0 " + at(inner, fromDeg) + " Z\"" + Paint(c) + "/>\n";
}

void SvgIconPen::Lines(const std::vector<UV>& pts, float width, Color c) {
    out_ += "<polyline points=\"" + Points(pts) + "\" fill=\"none\" stroke-width=\"" + Num(width * side_) +
            "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + Paint(c, "stroke") + "/>\n";
}

void SvgIconPen::Star(float cu, float cv, float outer, float inner, Color c) {
    Poly(StarOutline(cu, cv, outer, inner), c);
}

}  // namespace lumora
