#pragma once
#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/SpriteCache.h"
#include "platform/sdl/internal/TextCache.h"
#include "platform/sdl/internal/TriangleBatch.h"

namespace lumora {

class UnderLayer;

// Paints a frame's draw list onto an SDL renderer (a window's or a software one): letterbox
// bars, the canvas background, then every command back to front with its clip rectangle.
class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer)
        : renderer_(renderer), text_(renderer), batch_(renderer), sprites_(renderer, PaintShapes) {}
    void Paint(const DrawList& list, const CanvasView& view);
    // Paints the commands alone on a transparent target (icons): no bars, no background.
    void PaintTransparent(const DrawList& list, const CanvasView& view);
    // Repaints only `region` (pixels) of a target that already shows an earlier frame; the rest
    // of the target is left as it is. Call EndFrame after a frame's last region.
    void PaintRegion(const DrawList& list, const CanvasView& view, const SDL_Rect& region);
    // The same over a picture of the list's lower layers (`under`, covering the region): the
    // region is copied from it, then only the commands above it are painted.
    void PaintRegion(const DrawList& list, const CanvasView& view, const SDL_Rect& region, const UnderLayer& under);
    // Paints only the first `end` commands of the list inside `region`, as PaintRegion would.
    void PaintUnder(const DrawList& list, const CanvasView& view, const SDL_Rect& region, size_t end);
    // Ages the caches by one frame (Paint and PaintTransparent do it themselves).
    void EndFrame(const CanvasView& view);
    TextCache& text() { return text_; }
    SpriteCache& sprites() { return sprites_; }
    // The triangles of a shape or icon sprite (not a glyph): what a cached picture is made of.
    static void PaintShapes(TriangleBatch& batch, const CanvasView& view, const DrawCommand& cmd,
                            const QuadFrame& frame);
    // Whether two lists draw the same picture (the objects that made them aside).
    static bool SameDrawing(const DrawList& a, const DrawList& b);
    static bool SameCommand(const DrawCommand& a, const DrawCommand& b);

private:
    void ClearAll(Color color, Uint8 alpha);  // the whole target in that colour, at that opacity
    void PaintSprite(const DrawCommand& cmd, const Vec2 corners[4], const CanvasView& view);
    void ApplyClip(const Rect& canvasClip, const CanvasView& view);
    void PaintCommands(const DrawList& list, const CanvasView& view, bool background = true, size_t from = 0,
                       size_t end = ~size_t{0});
    // PaintRegion's work: commands up to `end`, over `under` when given.
    void PaintLimited(const DrawList& list, const CanvasView& view, const SDL_Rect& region, size_t end,
                      const UnderLayer* under);

    SDL_Renderer* renderer_;
    TextCache text_;
    TriangleBatch batch_;
    SpriteCache sprites_;
    SDL_Rect clip_{};
    bool limited_ = false;  // painting only limit_
    SDL_Rect limit_{};
};

}  // namespace lumora
