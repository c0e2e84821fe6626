#include "platform/sdl/SdlRasterizer.h"

#include <cstring>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/DrawListPainter.h"
#include "platform/sdl/TextRenderer.h"

namespace lumora {

bool SdlRasterizer::Render(const DrawList& list, int width, int height, PixelImage& out, std::string* error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        if (error) *error = "bad image size " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    if (!TextRenderer::fontLoaded()) {
        std::string why;
        if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &why))
            Log::Warning("Screenshot without text: " + why);
    }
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
        DrawListPainter painter(renderer);
        painter.Paint(list, CanvasView::Fit(width, height));
        SDL_RenderFlush(renderer);
    }
    SDL_DestroyRenderer(renderer);

    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                    static_cast<size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    // The canvas is opaque; keep the file opaque whatever blending left in alpha.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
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
