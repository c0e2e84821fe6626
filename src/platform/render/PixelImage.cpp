/*
 * Copies a rectangle pixel by pixel, testing each position against both images so that overhanging
 * parts are skipped.
 */
#include "platform/render/PixelImage.h"

#include <cstring>

namespace lumora {

void PixelImage::ReadPixels(const PixelImage& source, int x, int y, int w, int h, int destX, int destY) {
    for (int row = 0; row < h; ++row) {
        const int sy = y + row, dy = destY + row;
        if (sy < 0 || sy >= source.height || dy < 0 || dy >= height) continue;
        for (int col = 0; col < w; ++col) {
            const int sx = x + col, dx = destX + col;
            if (sx < 0 || sx >= source.width || dx < 0 || dx >= width) continue;
            // Four bytes a pixel, row by row: in an image 10 wide, pixel (2, 1) starts at byte 48.
            std::memcpy(&rgba[(std::size_t(dy) * width + dx) * 4], &source.rgba[(std::size_t(sy) * source.width + sx) * 4], 4);
        }
    }
}

}  // namespace lumora
