#pragma once
#include <string>

#include "platform/render/PixelImage.h"

namespace lumora {

// 8-bit RGBA images to and from PNG (libpng), in memory or as files.
class PngFile {
public:
    // An empty string when there is no image to encode.
    static std::string Encode(const PixelImage& image);
    // False with a reason when the data is not a readable PNG.
    static bool Decode(const std::string& data, PixelImage& out, std::string* error);

    // Written whole or not at all (see Resources::WriteFile); false with a reason on failure.
    static bool Write(const std::string& path, const PixelImage& image, std::string* error);
    static bool Read(const std::string& path, PixelImage& out, std::string* error);
};

}  // namespace lumora
