/*
 * Pixel checks for the SDL tests: one helper reads a colour out of a decoded picture, one compares
 * it with a drawing colour within a tolerance, and one measures how varied a picture is.
 */
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/Math2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/PngFile.h"
#include "support/DrawTestKit.h"
#include "support/TempDir.h"

namespace sdltest {

using lumora::Color;
using lumora::DrawCommand;
using lumora::Rect;
using lumora::Vec2;
using lumora::testing::Quad;
using lumora::testing::ShapeSprite;

struct Pixel {
    int r, g, b;
};

inline Pixel At(const lumora::PixelImage& img, int x, int y) {
    const std::uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Float channels are scaled to 0-255 and rounded, so 0.2 becomes 51 and matches 39 to 63 by
// default; alpha is not compared.
inline bool Near(Pixel p, Color c, int tolerance = 12) {
    auto ch = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return std::abs(p.r - ch(c.r)) <= tolerance && std::abs(p.g - ch(c.g)) <= tolerance &&
           std::abs(p.b - ch(c.b)) <= tolerance;
}

// Distinct colours after dropping the low bits, and the share of the most common one.
inline void ColourSpread(const lumora::PixelImage& img, int& distinct, double& commonestShare) {
    std::map<int, int> counts;
    // Each channel keeps its top five bits, so shades within the same step of eight count as one
    // colour.
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4)
        ++counts[(img.rgba[i] >> 3) << 10 | (img.rgba[i + 1] >> 3) << 5 | (img.rgba[i + 2] >> 3)];
    distinct = static_cast<int>(counts.size());
    int most = 0;
    for (auto& [k, n] : counts) most = std::max(most, n);
    commonestShare = img.width * img.height > 0 ? double(most) / (img.width * img.height) : 1.0;
}

}  // namespace sdltest
