#pragma once
#include <cstdint>
#include <vector>

namespace lumora {

// A 32-bit colour image with alpha and no mip levels: 8-bit RGBA, rows top to bottom.
struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w > 0 ? w : 0), height(h > 0 ? h : 0), rgba(std::size_t(width) * height * 4) {}
    bool empty() const { return width == 0 || height == 0; }
    // Copies the rectangle (x, y, w, h) of `source` to (destX, destY) here; parts outside
    // either image are left out.
    void ReadPixels(const PixelImage& source, int x, int y, int w, int h, int destX, int destY);
};

}  // namespace lumora
