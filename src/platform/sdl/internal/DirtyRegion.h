#pragma once
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"

namespace lumora {

// The part of the window a new frame changes. An animated corner of an otherwise still screen
// (particles under the menu, a breathing button) then repaints only that corner instead of the
// whole window, which is what keeps the software renderer from burning a core while idle.
class DirtyRegion {
public:
    // False when `after` draws exactly what `before` drew. Otherwise true, with `out` the pixel
    // rectangle (inside the target) that holds every difference between the two pictures.
    static bool Changed(const DrawList& before, const DrawList& after, const CanvasView& view, SDL_Rect& out);
    // The same differences as a few separate rectangles (at most kMaxRegions, not overlapping
    // one another), so that two small changes far apart do not repaint everything between them.
    static bool Changed(const DrawList& before, const DrawList& after, const CanvasView& view,
                        std::vector<SDL_Rect>& out);
    static constexpr size_t kMaxRegions = 4;
    // How many leading commands the two lists draw alike.
    static size_t CommonHead(const DrawList& before, const DrawList& after);
    // More changed commands than this are not sorted one by one: they mark the tiles of a
    // coarse grid, and the marked tiles go out as a few bands of whole tiles.
    static constexpr size_t kMaxSorted = 48;
    static constexpr int kTile = 16;  // pixels
    // How far ahead the comparison looks for an object again after objects appeared or went.
    static constexpr size_t kResyncReach = 256;
    // The pixel rectangle a command surely covers with opaque paint (its interior, clear of
    // soft edges, rounded corners and outlines); false when it covers none.
    static bool OpaqueInterior(const DrawCommand& command, const CanvasView& view, SDL_Rect& out);
    static bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
    // Pixels a command may touch, generously padded for soft edges and text; may reach outside
    // the target.
    static SDL_Rect Bounds(const DrawCommand& command, const CanvasView& view);
    static bool Intersects(const SDL_Rect& a, const SDL_Rect& b);
};

}  // namespace lumora
