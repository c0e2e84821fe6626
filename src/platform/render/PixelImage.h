#pragma once
#include <cstdint>
#include <string>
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

// PNG encoding and decoding (zlib). Decoding takes non-interlaced 8-bit grey, grey-alpha,
// RGB and RGBA images, which covers every screenshot the backends write.
class PngCodec {
public:
    static std::string Encode(const PixelImage& image);
    // False with a reason when the data is not a PNG this reader takes.
    static bool Decode(const std::string& data, PixelImage& out, std::string* error);
};

}  // namespace lumora
