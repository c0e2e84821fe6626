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
// for a while, drawn with the process's font (FontFile). They hold at most a budget of bytes (a
// share of the window's pixels): a new texture first lets go of the least recently used ones not
// drawn in this frame (a label growing in a pop-up's rise is a new size every frame).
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
    // Call once per drawn frame, with the window's size in pixels.
    void EndFrame(int width, int height);
    size_t cachedTextures() const { return cache_.size(); }
    size_t bytes() const { return bytes_; }
    size_t budget() const { return budget_; }
    static constexpr size_t kMinBytes = 512u << 10;
    static constexpr size_t kScreenShare = 4;  // a quarter of the window's pixels

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastUsed = 0;
    };
    const Entry* Get(const std::string& text, int px, SDL_Color rgb, int align);
    void MakeRoom(size_t bytes);
    void Drop(std::unordered_map<std::string, Entry>::iterator it);
    void Blit(const Entry& e, const QuadFrame& frame, const CanvasView& view, Vec2 localCenterPx,
              float dstW, float dstH, Uint8 alpha);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> cache_;
    std::uint64_t frame_ = 0;
    size_t bytes_ = 0;
    size_t budget_ = kMinBytes;
};

}  // namespace lumora
