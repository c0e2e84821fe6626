#include "platform/sdl/internal/TextCache.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/internal/FontFile.h"
#include "platform/sdl/internal/TriangleBatch.h"

namespace lumora {

namespace {

constexpr int kMaxPixelSize = 400;     // larger text is drawn scaled up
constexpr std::uint64_t kKeepFrames = 180;
// Not a hard limit: entries used in the frame just drawn stay even above it.
constexpr size_t kMaxEntries = 768;

}  // namespace

// Must run while the renderer still exists, because SDL_DestroyRenderer frees its textures too.
TextCache::~TextCache() {
    for (auto& [key, e] : cache_) SDL_DestroyTexture(e.texture);
}

const TextCache::Entry* TextCache::Get(const std::string& text, int px, SDL_Color rgb, int align) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + ':' + std::to_string(rgb.r) + ',' + std::to_string(rgb.g) + ',' +
           std::to_string(rgb.b) + ':' + std::to_string(align);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = FontFile::RenderAt(px);
    if (!font) return nullptr;
    rgb.a = 255;
    SDL_Surface* surface = nullptr;
    if (text.find('\n') != std::string::npos) {
        // A wrap length of 0 breaks at the newlines only: the lines are the Text's, as it laid
        // them out. Breaking them again here split words ("Complete" / "d").
        TTF_SetFontWrappedAlign(font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), rgb, 0);
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), rgb);
    }
    if (!surface) return nullptr;
    Entry e;
    e.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    e.w = surface->w;
    e.h = surface->h;
    e.lastUsed = frame_;
    SDL_FreeSurface(surface);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    MakeRoom(size_t(e.w) * e.h * 4);
    bytes_ += size_t(e.w) * e.h * 4;
    return &cache_.emplace(std::move(key), e).first->second;
}

void TextCache::Drop(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= size_t(it->second.w) * it->second.h * 4;
    SDL_DestroyTexture(it->second.texture);
    cache_.erase(it);
}

void TextCache::MakeRoom(size_t bytes) {
    while (!cache_.empty() && bytes_ + bytes > budget_) {
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.lastUsed < frame_ && (oldest == cache_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == cache_.end()) return;  // all drawn in this frame
        Drop(oldest);
    }
}

void TextCache::Blit(const Entry& e, const QuadFrame& frame, const CanvasView& view, Vec2 localCenterPx,
                        float dstW, float dstH, Uint8 alpha) {
    Vec2 centre = view.ToPixels(frame.ToCanvas(localCenterPx / view.scale));
    SDL_FRect dst{centre.x - dstW / 2, centre.y - dstH / 2, dstW, dstH};
    double angle = -std::atan2(frame.axisX.y, frame.axisX.x) * 180.0 / 3.14159265358979;
    SDL_SetTextureAlphaMod(e.texture, alpha);
    if (std::fabs(angle) < 0.01)
        SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
}

void TextCache::DrawText(const DrawCommand& cmd, const QuadFrame& frame, const CanvasView& view) {
    if (cmd.text.empty() || cmd.color.a <= 0) return;
    float wantPx = cmd.fontSize * view.scale;
    if (wantPx < 1) return;
    int px = std::min(kMaxPixelSize, static_cast<int>(std::lround(wantPx)));
    // A wanted size of 600 renders at 400 and is stretched by 1.5.
    float stretch = wantPx > kMaxPixelSize ? wantPx / kMaxPixelSize : 1.f;
    const float W = frame.w * view.scale, H = frame.h * view.scale;

    SDL_Color c = TriangleBatch::ToSdl(cmd.color);
    const Entry* e = Get(cmd.text, px, c, cmd.alignH);
    if (!e) return;
    float tw = e->w * stretch, th = e->h * stretch;
    // The Text fitted its lines with the measuring face; the face at this pixel size can come
    // out a pixel or two wider. Squeeze it in rather than spill over the rectangle.
    if (tw > W + 1 && W > 0) {
        // The height must be scaled before tw is overwritten: 104 x 26 in a width of 100 becomes
        // 100 x 25.
        th *= W / tw;
        tw = W;
    }
    float x = cmd.alignH == 0 ? tw / 2 : cmd.alignH == 2 ? W - tw / 2 : W / 2;
    float y = cmd.alignV == 0 ? th / 2 : cmd.alignV == 2 ? H - th / 2 : H / 2;  // from the bottom
    Blit(*e, frame, view, {x, y}, tw, th, c.a);
}

void TextCache::DrawGlyph(const std::string& text, const QuadFrame& frame, const CanvasView& view,
                             const Color& color) {
    if (text.empty() || color.a <= 0) return;
    const float W = frame.w * view.scale, H = frame.h * view.scale;
    if (W < 1 || H < 1) return;
    int px = std::clamp(static_cast<int>(std::lround(H * 0.82f)), 1, kMaxPixelSize);
    SDL_Color c = TriangleBatch::ToSdl(color);
    const Entry* e = Get(text, px, c, 1);
    if (!e || e->w <= 0 || e->h <= 0) return;
    // The pixel size only sets the sharpness; this sets the final size. A 50 x 110 texture in a
    // 100 x 100 rectangle is scaled by 0.91, limited by height.
    float fit = std::min(W / e->w, H / e->h);
    Blit(*e, frame, view, {W / 2, H / 2}, e->w * fit, e->h * fit, c.a);
}

void TextCache::EndFrame(int width, int height) {
    budget_ = std::max(kMinBytes, size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4 / kScreenShare);
    MakeRoom(0);
    ++frame_;
    if (frame_ % 60 != 0 && cache_.size() <= kMaxEntries) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kKeepFrames || (cache_.size() > kMaxEntries && it->second.lastUsed + 1 < frame_))
            Drop(it);
        it = next;
    }
}

}  // namespace lumora
