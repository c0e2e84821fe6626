#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace lumora {

// 8-bit RGBA images to and from PNG files (libpng).
class PngFile {
public:
    struct Image {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
    };
    // Writes through a temporary file and a rename; false with a reason on failure.
    static bool Write(const std::string& path, const Image& image, std::string* error);
    static bool Read(const std::string& path, Image& out, std::string* error);
};

}  // namespace lumora
