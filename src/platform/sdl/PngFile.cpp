/*
 * Converts between RGBA pixels in memory and PNG files with libpng's simplified API, where one
 * png_image describes the picture for each call. Failures come back as false, with a reason if the
 * caller passed an error string.
 */
#include "platform/sdl/PngFile.h"

#include <cstdio>
#include <png.h>

namespace lumora {

bool PngFile::Write(const std::string& path, const Image& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        if (error) *error = "no image to write";
        return false;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The final name is taken only after a complete write, so a failed one leaves an earlier file
    // at that path as it was.
    const std::string temp = path + ".part";
    if (!png_image_write_to_file(&png, temp.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        if (error) *error = "cannot write " + path + ": " + png.message;
        std::remove(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot write " + path;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, Image& out, std::string* error) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        if (error) *error = "cannot read " + path + ": " + png.message;
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which works out the buffer size from the format.
    png.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.rgba.assign(PNG_IMAGE_SIZE(png), 0);
    if (!png_image_finish_read(&png, nullptr, out.rgba.data(), 0, nullptr)) {
        if (error) *error = "cannot decode " + path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

}  // namespace lumora
