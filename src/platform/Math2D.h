/*
 * Provides plain value types for 2D points, colours and rectangles, with their arithmetic.
 * Operations return new values, apart from the compound assignments of Vec2. Interpolation does
 * not limit its factor, so t outside 0 to 1 runs past the end points; Clamp01 serves callers that
 * need the limit. Equality is exact, member by member, with no tolerance for rounding.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace lumora {

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Turned counter-clockwise by that many degrees.
    Vec2 Rotated(float degrees) const {
        if (degrees == 0) return *this;
        const float r = degrees * kDegToRad;
        const float c = std::cos(r), s = std::sin(r);
        // {1, 0} turned by 90 degrees gives {0, 1} only up to rounding, so compare turned points
        // with a tolerance.
        return {x * c - y * s, x * s + y * c};
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
    }
    // 0xRRGGBB with optional alpha.
    static constexpr Color Hex(unsigned rgb, float alpha = 1.f) {
        // Each mask keeps one byte, so bits above the lowest 24 are ignored: 0xFF8000 gives r 1, g
        // about 0.502 and b 0.
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Axis-aligned rectangle: min corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool operator==(const Rect&) const = default;
    // The smallest rectangle around the four corners of a turned rectangle.
    static Rect Around(const Vec2 (&corners)[4]) {
        // The limits start from a corner and not from 0, which would stretch the box to the origin
        // when all corners lie on one side of it.
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float LerpF(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace lumora
