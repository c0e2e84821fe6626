#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Math2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/PngFile.h"
#include "platform/render/Sprite.h"
#include "support/TempDir.h"

namespace sdltest {

using lumora::Color;
using lumora::DrawCommand;
using lumora::Rect;
using lumora::Vec2;

// A sprite of that shape, named "test".
inline lumora::Sprite ShapeSprite(lumora::SpriteShape shape, float radius = 0) {
    lumora::Sprite s;
    s.name = "test";
    s.shape = shape;
    s.radius = radius;
    return s;
}

// A sprite command over a canvas rectangle (min corner and size, canvas units).
inline DrawCommand Quad(Rect r, Color color, const lumora::Sprite* sprite = nullptr) {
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

struct Pixel {
    int r, g, b;
};

inline Pixel At(const lumora::PixelImage& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

inline bool Near(Pixel p, Color c, int tolerance = 12) {
    auto ch = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return std::abs(p.r - ch(c.r)) <= tolerance && std::abs(p.g - ch(c.g)) <= tolerance &&
           std::abs(p.b - ch(c.b)) <= tolerance;
}

// Distinct colours after dropping the low bits, and the share of the most common one.
inline void ColourSpread(const lumora::PixelImage& img, int& distinct, double& commonestShare) {
    std::map<int, int> counts;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        ++counts[(img.rgba[i] >> 3) << 10 | (img.rgba[i + 1] >> 3) << 5 | (img.rgba[i + 2] >> 3)];
    distinct = static_cast<int>(counts.size());
    int most = 0;
    for (auto& [k, n] : counts) most = std::max(most, n);
    commonestShare = img.width * img.height > 0 ? double(most) / (img.width * img.height) : 1.0;
}

}  // namespace sdltest
