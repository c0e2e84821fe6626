#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/QuadFrame.h"

namespace lumora {

// One renderer's rendered text textures (text, pixel size, colour, alignment), dropped when unused
// for a while, drawn with the process's font (FontFile).
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // A Text command: aligned inside its rectangle, one line per line of its text. Wrapping is
    // the Text's own business (it measures with the same font); the backend never wraps again.
    void DrawText(const DrawCommand& cmd, const QuadFrame& frame, const CanvasView& view);
    // Glyph artwork: the text scaled to fill the rectangle, centred.
    void DrawGlyph(const std::string& text, const QuadFrame& frame, const CanvasView& view, const Color& color);
    // Call once per drawn frame.
    void EndFrame();
    size_t cachedTextures() const { return cache_.size(); }

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    const Entry* Get(const std::string& text, int px, SDL_Color rgb, int align);
    void Blit(const Entry& e, const QuadFrame& frame, const CanvasView& view, Vec2 localCenterPx,
              float dstW, float dstH, Uint8 alpha);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
};

}  // namespace lumora
