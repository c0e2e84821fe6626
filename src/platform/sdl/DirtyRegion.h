#pragma once
#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/CanvasView.h"

namespace lumora {

// The part of the window a new frame changes. An animated corner of an otherwise still screen
// (particles under the menu, a breathing button) then repaints only that corner instead of the
// whole window, which is what keeps the software renderer from burning a core while idle.
class DirtyRegion {
public:
    // False when `after` draws exactly what `before` drew. Otherwise true, with `out` the pixel
    // rectangle (inside the target) that holds every difference between the two pictures.
    static bool Changed(const DrawList& before, const DrawList& after, const CanvasView& view, SDL_Rect& out);
    // Pixels a command may touch, generously padded for soft edges and text; may reach outside
    // the target.
    static SDL_Rect Bounds(const DrawCommand& command, const CanvasView& view);
    static bool Intersects(const SDL_Rect& a, const SDL_Rect& b);
};

}  // namespace lumora
