/*
 * Converts between PixelImage and PNG bytes with libpng's simplified API, and adds file access
 * through Resources. Encode signals failure with an empty string, which Write turns into a reason;
 * Decode and Read return false and fill the optional error. Decode reads into a separate image and
 * moves it to `out` only after success, so a failure leaves `out` as it was.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include "platform/Resources.h"

namespace lumora {

namespace {

// Far above any screen; keeps a damaged header from asking for gigabytes.
constexpr png_uint_32 kMaxSide = 16384;

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

std::string PngFile::Encode(const PixelImage& image) {
    // The fields are public, so rgba may be shorter than the size claims; libpng would then read
    // past its end.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < std::size_t(image.width) * image.height * 4)
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out the size needed; the second call writes the data.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) return {};
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

bool PngFile::Decode(const std::string& data, PixelImage& out, std::string* error) {
    // The length test must come first, because the signature check reads eight bytes.
    if (data.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(data.data()), 0, 8) != 0)
        return Fail(error, "not a PNG file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size()))
        return Fail(error, std::string("cannot read the PNG data: ") + png.message);
    // Checked before the PixelImage below allocates width x height x 4 bytes.
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        // A successful begin leaves libpng state allocated, so leaving before the finish step has
        // to free it.
        png_image_free(&png);
        return Fail(error, "bad PNG size");
    }
    png.format = PNG_FORMAT_RGBA;
    PixelImage image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        const std::string why = std::string("the PNG image data is damaged: ") + png.message;
        png_image_free(&png);
        return Fail(error, why);
    }
    out = std::move(image);
    return true;
}

bool PngFile::Write(const std::string& path, const PixelImage& image, std::string* error) {
    const std::string data = Encode(image);
    if (data.empty()) return Fail(error, "no image to write");
    if (!Resources::WriteFile(path, data)) return Fail(error, "cannot write " + path);
    return true;
}

bool PngFile::Read(const std::string& path, PixelImage& out, std::string* error) {
    const std::optional<std::string> data = Resources::ReadFile(path);
    if (!data) return Fail(error, "cannot read " + path);
    if (!Decode(*data, out, error)) {
        // Decode has already stored its reason; this puts the path in front of it.
        if (error) *error = path + ": " + *error;
        return false;
    }
    return true;
}

}  // namespace lumora
