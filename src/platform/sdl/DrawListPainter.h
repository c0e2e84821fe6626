#pragma once
#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/CanvasView.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/TriangleBatch.h"

namespace lumora {

// Paints a frame's draw list onto an SDL renderer (a window's or a software one): letterbox
// bars, the canvas background, then every command back to front with its clip rectangle.
class DrawListPainter {
public:
    explicit DrawListPainter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer), batch_(renderer) {}
    void Paint(const DrawList& list, const CanvasView& view);
    TextRenderer& text() { return text_; }
    // Whether two lists draw the same picture (the objects that made them aside).
    static bool SameDrawing(const DrawList& a, const DrawList& b);

private:
    void PaintSprite(const DrawCommand& cmd, const Vec2 corners[4], const CanvasView& view);
    void ApplyClip(const Rect& canvasClip, const CanvasView& view);

    SDL_Renderer* renderer_;
    TextRenderer text_;
    TriangleBatch batch_;
    SDL_Rect clip_{};
};

}  // namespace lumora
