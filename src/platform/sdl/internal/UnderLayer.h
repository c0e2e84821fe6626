#pragma once
#include <cstddef>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"

namespace lumora {

class DrawListPainter;

// The still lower layers of a screen where something keeps moving over them (particles drifting
// over the backdrop, a breathing button on its plate): every command below the first one that
// changes, painted once into a picture of the part of the window where the changes fall. A
// changed region is then one plain copy from here plus the commands above, instead of blending
// every layer again. Painted with the window's own pixel format and at the window's own pixel
// positions (a shifted viewport), so a region repainted over it matches a full paint exactly.
class UnderLayer {
public:
    UnderLayer(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}
    ~UnderLayer();
    UnderLayer(const UnderLayer&) = delete;
    UnderLayer& operator=(const UnderLayer&) = delete;

    // Paints the first `end` commands of `list` inside `box` (window pixels) into the picture,
    // from the renderer's current target (the window). False when no picture could be made.
    bool Build(DrawListPainter& painter, const DrawList& list, const CanvasView& view, const SDL_Rect& box, size_t end);
    void Drop();
    bool ready() const { return texture_ != nullptr; }
    size_t end() const { return end_; }  // the commands it holds
    const SDL_Rect& box() const { return box_; }
    bool Covers(const SDL_Rect& region) const;
    // Copies `region` (window pixels, inside the box) onto the current target, unblended.
    void CopyTo(const SDL_Rect& region) const;
    size_t bytes() const { return texture_ ? size_t(box_.w) * size_t(box_.h) * 4 : 0; }

private:
    SDL_Renderer* renderer_;
    Uint32 format_;
    SDL_Texture* texture_ = nullptr;
    SDL_Rect box_{};
    size_t end_ = 0;
};

}  // namespace lumora
