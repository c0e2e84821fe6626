/*
 * Turns a draw list into an RGBA picture in memory, with no window involved. Both render calls
 * choose a view of the canvas and pass a paint callback to one helper, which owns the SDL surface
 * and renderer for the length of the call and copies the pixels out. Each render call then
 * corrects the copy: the full canvas gets solid alpha, the area gets its colours back. The PNG
 * writer builds on the full-canvas render, the path that loads the font when none is loaded yet.
 */
#include "platform/sdl/SdlRasterizer.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/DrawListPainter.h"
#include "platform/sdl/TextRenderer.h"

namespace lumora {

namespace {

// A software renderer on a memory picture of that size, handed to `paint`, then read back.
bool PaintInto(int width, int height, PixelImage& out, std::string* error,
               const std::function<void(DrawListPainter&)>& paint) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = "bad image size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on either endianness, so rows can be
    // copied to `out` without swizzling.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = std::string("cannot create an image: ") + SDL_GetError();
        return false;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return false;
    }
    {
        // The inner block ends the painter's life before its renderer is destroyed.
        DrawListPainter painter(renderer);
        paint(painter);
        // SDL queues render calls; without the flush the surface might be read before they are
        // carried out.
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);

    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    // Row by row, because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace

bool SdlRasterizer::Render(const DrawList& list, int width, int height, PixelImage& out, std::string* error) {
    if (!TextRenderer::fontLoaded()) {
        std::string why;
        if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &why))
            Log::Warning("Screenshot without text: " + why);
    }
    if (!PaintInto(width, height, out, error,
                   [&](DrawListPainter& p) { p.Paint(list, CanvasView::Fit(width, height)); }))
        return false;
    // The canvas is opaque; keep the file opaque whatever blending left in alpha.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    return true;
}

bool SdlRasterizer::RenderArea(const DrawList& list, const Rect& area, int width, int height, PixelImage& out,
                               std::string* error) {
    if (area.w <= 0 || area.h <= 0) {
        if (error) *error = "empty canvas area";
        return false;
    }
    CanvasView view;
    view.width = width;
    view.height = height;
    // The smaller ratio fits the whole area: 200 x 100 units into 64 x 64 pixels gives min(0.32,
    // 0.64) = 0.32, with spare room above and below.
    view.scale = std::min(width / area.w, height / area.h);
    const Vec2 middle = area.Center();
    // The view wants the pixel of the canvas origin, which may lie outside the picture. With scale
    // 0.5, a middle at x = 150 and width 50, it is 25 - 75 = -50, and ToPixels puts 150 back at
    // 25.
    view.centerX = width * 0.5f - middle.x * view.scale;
    view.centerY = height * 0.5f + middle.y * view.scale;
    if (!PaintInto(width, height, out, error, [&](DrawListPainter& p) { p.PaintTransparent(list, view); }))
        return false;
    // Blending onto a transparent start leaves each colour multiplied by its coverage; divide it
    // back out so that the icon's soft edges are not darker than its shapes.
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const unsigned a = out.rgba[i + 3];
        if (a == 0 || a == 255) continue;
        // Rounded division: a stored 100 at alpha 128 becomes (25500 + 64) / 128 = 199. The cap
        // covers a colour that rounding left above its alpha.
        for (size_t k = 0; k < 3; ++k) out.rgba[i + k] = static_cast<uint8_t>(std::min(255u, (out.rgba[i + k] * 255u + a / 2) / a));
    }
    return true;
}

bool SdlRasterizer::WritePng(const DrawList& list, int width, int height, const std::string& pngPath) {
    PixelImage image;
    std::string error;
    if (!Render(list, width, height, image, &error) || !PngFile::Write(pngPath, image, &error)) {
        Log::Warning("Screenshot failed: " + error);
        return false;
    }
    return true;
}

}  // namespace lumora
