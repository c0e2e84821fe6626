#include "platform/sdl/internal/UnderLayer.h"

#include "platform/sdl/internal/DirtyRegion.h"
#include "platform/sdl/internal/DrawListPainter.h"

namespace lumora {

UnderLayer::~UnderLayer() { Drop(); }

void UnderLayer::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    box_ = {};
    end_ = 0;
}

bool UnderLayer::Covers(const SDL_Rect& region) const { return texture_ && DirtyRegion::Contains(box_, region); }

bool UnderLayer::Build(DrawListPainter& painter, const DrawList& list, const CanvasView& view, const SDL_Rect& box,
                       size_t end) {
    if (box.w <= 0 || box.h <= 0 || end == 0) {
        Drop();
        return false;
    }
    if (!texture_ || box.w != box_.w || box.h != box_.h) {
        Drop();
        texture_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
        if (!texture_) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        Drop();
        return false;
    }
    // Window coordinates throughout: the viewport shifts them onto the picture after SDL has
    // rounded them, as it rounds them for the window.
    const SDL_Rect shifted{-box.x, -box.y, view.width, view.height};
    SDL_RenderSetViewport(renderer_, &shifted);
    painter.PaintUnder(list, view, box, end);
    SDL_SetRenderTarget(renderer_, target);
    box_ = box;
    end_ = end;
    return true;
}

void UnderLayer::CopyTo(const SDL_Rect& region) const {
    const SDL_Rect from{region.x - box_.x, region.y - box_.y, region.w, region.h};
    SDL_RenderCopy(renderer_, texture_, &from, &region);
}

}  // namespace lumora
