#include "platform/render/PixelImage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <zlib.h>

namespace lumora {

void PixelImage::ReadPixels(const PixelImage& source, int x, int y, int w, int h, int destX, int destY) {
    for (int row = 0; row < h; ++row) {
        const int sy = y + row, dy = destY + row;
        if (sy < 0 || sy >= source.height || dy < 0 || dy >= height) continue;
        for (int col = 0; col < w; ++col) {
            const int sx = x + col, dx = destX + col;
            if (sx < 0 || sx >= source.width || dx < 0 || dx >= width) continue;
            std::memcpy(&rgba[(std::size_t(dy) * width + dx) * 4], &source.rgba[(std::size_t(sy) * source.width + sx) * 4], 4);
        }
    }
}

namespace {

const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

void Put32(std::string& out, std::uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

std::uint32_t Get32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

void Chunk(std::string& out, const char type[4], const std::string& data) {
    Put32(out, std::uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    Put32(out, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

}  // namespace

std::string PngCodec::Encode(const PixelImage& image) {
    std::string out(reinterpret_cast<const char*>(kSignature), 8);
    std::string header;
    Put32(header, std::uint32_t(image.width));
    Put32(header, std::uint32_t(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no interlace
    Chunk(out, "IHDR", header);

    // Each row with the "up" filter: screens have long vertical runs of one colour.
    const std::size_t stride = std::size_t(image.width) * 4;
    std::string raw;
    raw.reserve((stride + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + stride * y;
        raw.push_back(char(y == 0 ? 0 : 2));
        for (std::size_t i = 0; i < stride; ++i) raw.push_back(char(y == 0 ? row[i] : std::uint8_t(row[i] - row[i - stride])));
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()),
              6);
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

bool PngCodec::Decode(const std::string& data, PixelImage& out, std::string* error) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    if (data.size() < 8 || std::memcmp(p, kSignature, 8) != 0) return Fail(error, "not a PNG file");
    std::size_t at = 8;
    int width = 0, height = 0, channels = 0;
    std::string packed;
    bool ended = false;
    while (!ended) {
        if (at + 12 > data.size()) return Fail(error, "the PNG file is cut short");
        const std::uint32_t length = Get32(p + at);
        if (length > data.size() - at - 12) return Fail(error, "the PNG file is cut short");
        const std::string type(data, at + 4, 4);
        const unsigned char* body = p + at + 8;
        if (type == "IHDR") {
            if (length != 13) return Fail(error, "bad PNG header");
            width = int(Get32(body));
            height = int(Get32(body + 4));
            const int depth = body[8], colour = body[9], interlace = body[12];
            if (depth != 8 || interlace != 0) return Fail(error, "only 8-bit, non-interlaced PNG files are read");
            switch (colour) {
                case 0: channels = 1; break;
                case 2: channels = 3; break;
                case 4: channels = 2; break;
                case 6: channels = 4; break;
                default: return Fail(error, "palette PNG files are not read");
            }
            if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return Fail(error, "bad PNG size");
        } else if (type == "IDAT") {
            packed.append(reinterpret_cast<const char*>(body), length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    if (channels == 0) return Fail(error, "the PNG file has no header");

    const std::size_t stride = std::size_t(width) * channels;
    std::string raw((stride + 1) * height, '\0');
    uLongf size = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   uLong(packed.size())) != Z_OK ||
        size != raw.size())
        return Fail(error, "the PNG image data is damaged");

    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const std::uint8_t*>(raw.data()) + (stride + 1) * y;
        const int filter = line[0];
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= std::size_t(channels) ? cur[i - channels] : 0, b = prev[i],
                      c = i >= std::size_t(channels) ? prev[i - channels] : 0;
            int v = line[1 + i];
            switch (filter) {
                case 0: break;
                case 1: v += a; break;
                case 2: v += b; break;
                case 3: v += (a + b) / 2; break;
                case 4: v += Paeth(a, b, c); break;
                default: return Fail(error, "bad PNG row filter");
            }
            cur[i] = std::uint8_t(v);
        }
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &image.rgba[(std::size_t(y) * width + x) * 4];
            const std::uint8_t* s = &cur[std::size_t(x) * channels];
            if (channels <= 2) {
                px[0] = px[1] = px[2] = s[0];
                px[3] = channels == 2 ? s[1] : 255;
            } else {
                px[0] = s[0];
                px[1] = s[1];
                px[2] = s[2];
                px[3] = channels == 4 ? s[3] : 255;
            }
        }
        std::swap(prev, cur);
    }
    out = std::move(image);
    return true;
}

}  // namespace lumora
