#include "platform/render/PngFile.h"

#include <cstdio>
#include <png.h>

namespace lumora {

namespace {

// Far above any screen; keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

bool HasPixels(const PixelImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.rgba.size() >= static_cast<size_t>(image.width) * image.height * 4;
}

png_image Describe(const PixelImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    return png;
}

// Reads the pixels of a PNG whose header `png` has already taken.
bool FinishRead(png_image& png, PixelImage& out, const std::string& what, std::string* error) {
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return Fail(error, "bad PNG size in " + what);
    }
    png.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        const std::string why = "cannot decode " + what + ": " + png.message;
        png_image_free(&png);
        return Fail(error, why);
    }
    out = std::move(image);
    return true;
}

}  // namespace

std::string PngFile::Encode(const PixelImage& image) {
    if (!HasPixels(image)) return {};
    png_image png = Describe(image);
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool PngFile::Decode(const std::string& data, PixelImage& out, std::string* error) {
    if (data.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(data.data()), 0, 8) != 0)
        return Fail(error, "not a PNG file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size()))
        return Fail(error, std::string("cannot read the PNG data: ") + png.message);
    return FinishRead(png, out, "the PNG data", error);
}

bool PngFile::Write(const std::string& path, const PixelImage& image, std::string* error) {
    if (!HasPixels(image)) return Fail(error, "no image to write");
    png_image png = Describe(image);
    const std::string temp = path + ".part";
    if (!png_image_write_to_file(&png, temp.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        std::remove(temp.c_str());
        return Fail(error, "cannot write " + path + ": " + png.message);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return Fail(error, "cannot write " + path);
    }
    return true;
}

bool PngFile::Read(const std::string& path, PixelImage& out, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        return Fail(error, "cannot read " + path + ": " + png.message);
    return FinishRead(png, out, path, error);
}

}  // namespace lumora
