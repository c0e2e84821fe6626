#include "platform/sdl/internal/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sdl/internal/ShapePainter.h"

namespace lumora {

namespace {

constexpr int kPad = 2;  // room for the soft edge around the shape, pixels
constexpr float kDegrees = 180.f / 3.14159265358979f;

template <typename T>
void Put(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

void PutColor(std::string& key, SDL_Color c) {
    key.push_back(char(c.r));
    key.push_back(char(c.g));
    key.push_back(char(c.b));
    key.push_back(char(c.a));
}

// Single-colour shapes are kept white and tinted when copied.
bool Tintable(const Sprite& s) {
    switch (s.shape) {
        case SpriteShape::Icon: return s.secondary.a <= 0;  // its detail is then a shade of the main colour
        case SpriteShape::Ring: return true;
        default: return !s.gradient && !(s.outline > 0 && s.secondary.a > 0);
    }
}

// Blending onto transparent black leaves premultiplied colour behind; the copy blends straight
// colour, so divide the alpha back out.
void Unpremultiply(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(row[x], surface->format, &r, &g, &b, &a);
            if (a == 0 || a == 255) continue;
            auto up = [a](Uint8 v) { return Uint8(std::min(255, (v * 255 + a / 2) / a)); };
            row[x] = SDL_MapRGBA(surface->format, up(r), up(g), up(b), a);
        }
    }
    SDL_UnlockSurface(surface);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, Paint paint) : renderer_(renderer), paint_(std::move(paint)) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}

SpriteCache::~SpriteCache() {
    for (auto& [mover, copy] : sized_) SDL_DestroyTexture(copy.picture.texture);
    for (auto& [key, e] : cache_)
        if (e.texture) SDL_DestroyTexture(e.texture);
}

bool SpriteCache::Cacheable(const DrawCommand& cmd) {
    const Sprite* s = cmd.sprite;
    if (!s || cmd.fillAmount < 1) return false;
    switch (s->shape) {
        case SpriteShape::RoundedRect:
        case SpriteShape::Circle:
        case SpriteShape::Ring:
        case SpriteShape::Icon: return true;
        // Plain rectangles are cheaper as rectangle fills.
        case SpriteShape::Rect: return s->gradient || (s->outline > 0 && s->secondary.a > 0);
        case SpriteShape::Glyph: return false;  // the text renderer keeps those
    }
    return false;
}

SDL_Texture* SpriteCache::Render(int width, int height, const std::function<void(TriangleBatch&)>& draw) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    ++painted_;
    const Uint64 started = SDL_GetPerformanceCounter();
    SDL_Renderer* offscreen = SDL_CreateSoftwareRenderer(surface);
    if (!offscreen) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_SetRenderDrawColor(offscreen, 0, 0, 0, 0);
    SDL_RenderClear(offscreen);
    SDL_SetRenderDrawBlendMode(offscreen, SDL_BLENDMODE_BLEND);
    {
        TriangleBatch batch(offscreen);
        draw(batch);
        batch.Flush();
    }
    SDL_RenderFlush(offscreen);
    SDL_DestroyRenderer(offscreen);
    Unpremultiply(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    paintedThisFrame_ = true;
    paintedMsThisFrame_ += double(SDL_GetPerformanceCounter() - started) * 1000.0 / double(SDL_GetPerformanceFrequency());
    return texture;
}

const SpriteCache::Entry* SpriteCache::Find(const std::string& key,
                                            const std::function<SDL_Texture*(int& w, int& h)>& make) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry e;
    e.texture = make(e.w, e.h);
    e.lastUsed = frame_;
    if (e.texture) {
        // Made before room is made: the maker may read a picture this frame already drew.
        MakeRoom(size_t(e.w) * e.h * 4);
        bytes_ += size_t(e.w) * e.h * 4;
    }
    // A failed picture is remembered too, so it is not tried again every frame.
    auto made = cache_.emplace(key, e).first;
    return made->second.texture ? &made->second : nullptr;
}

void SpriteCache::MakeRoom(size_t bytes) {
    const size_t adding = bytes > 0 ? 1 : 0;
    // Mid-frame, what the last frame drew stays too, up to kFrameKeptShare budgets: this frame
    // is most likely still to draw it, and letting it go would make its picture again, pushing
    // out the next one, and so on through the whole frame. The end of the frame trims to the
    // budget.
    const bool keepLastFrame = adding && frame_ > 0 && bytes_ + bytes <= kFrameKeptShare * budget_;
    const std::uint64_t keptFrom = keepLastFrame ? frame_ - 1 : frame_;
    while (!cache_.empty() && (bytes_ + bytes > budget_ || cache_.size() + adding > kMaxEntries)) {
        // Small pictures (a particle's dot at each quarter-pixel size) weigh next to nothing
        // and are asked for again a frame later: only the entry count lets them go.
        const bool tooMany = cache_.size() + adding > kMaxEntries;
        auto oldest = cache_.end();
        for (auto it = cache_.begin(); it != cache_.end(); ++it)
            if (it->second.lastUsed < keptFrom && (tooMany || it->second.w * it->second.h > kSmallArea) &&
                (oldest == cache_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == cache_.end()) return;  // everything left is drawn in this frame
        Drop(oldest);
    }
}

SDL_Texture* SpriteCache::WrittenCopy(const Entry& from, int w, int h, SDL_Color mod, bool smooth) {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // The frame being painted is the renderer's target, clipped to the region: put both back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    bool made = SDL_SetRenderTarget(renderer_, copy) == 0;
    if (made) {
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(from.texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(from.texture, mod.a);
        if (smooth) SDL_SetTextureScaleMode(from.texture, SDL_ScaleModeLinear);
        made = SDL_RenderCopy(renderer_, from.texture, nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(from.texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

SDL_Texture* SpriteCache::Bake(const Entry& white, SDL_Color tint, int& w, int& h) {
    w = white.w;
    h = white.h;
    // Written, not blended: the tinted colour and alpha as a tinted copy would blend them.
    return WrittenCopy(white, w, h, tint, false);
}

const SpriteCache::Entry* SpriteCache::Sized(const std::string& mover, const std::string& from, const Entry& picture,
                                             int w, int h) {
    auto it = sized_.find(mover);
    if (it != sized_.end() && it->second.from == from && it->second.picture.w == w && it->second.picture.h == h) {
        it->second.picture.lastUsed = frame_;
        return &it->second.picture;
    }
    if (it != sized_.end()) {
        sizedBytes_ -= size_t(it->second.picture.w) * it->second.picture.h * 4;
        SDL_DestroyTexture(it->second.picture.texture);
        sized_.erase(it);
    }
    // Few and small: many objects growing at once (a screen opening) keep their scaled copies.
    const size_t bytes = size_t(w) * size_t(h) * 4;
    if (sizedBytes_ + bytes > budget_ / kSizedShare) return nullptr;
    // Unmodulated: the stretch alone, as the scaled copy makes it.
    SDL_Texture* copy = WrittenCopy(picture, w, h, SDL_Color{255, 255, 255, 255}, true);
    if (!copy) return nullptr;
    sizedBytes_ += bytes;
    SizedCopy& kept = sized_[mover];
    kept.picture.texture = copy;
    kept.picture.w = w;
    kept.picture.h = h;
    kept.picture.lastUsed = frame_;
    kept.from = from;
    return &kept.picture;
}

int SpriteCache::LadderSide(int px) {
    if (px <= 1) return 1;
    const double step = std::ceil(std::log(double(px)) / std::log(kLadderStep) - 1e-9);
    return std::max(px, int(std::lround(std::pow(kLadderStep, step))));
}

bool SpriteCache::OutOfPaintTime() const {
    return paintBudgetMs_ >= 0 && paintedThisFrame_ && paintedMsThisFrame_ >= paintBudgetMs_;
}

bool SpriteCache::Tweening(const std::string& family) const {
    auto it = sizeChanges_.find(family);
    return it != sizeChanges_.end() && it->second.streak >= 2 && it->second.lastFrame + kTweenGap >= frame_;
}

void SpriteCache::NoteNewSize(const std::string& family) {
    if (sizeChanges_.size() >= kMaxForgotten && !sizeChanges_.count(family)) sizeChanges_.clear();
    SizeChanges& c = sizeChanges_[family];
    if (c.streak > 0 && c.lastFrame == frame_) return;  // several sizes in one frame are no tween
    c.streak = c.streak > 0 && c.lastFrame + kTweenGap >= frame_ ? c.streak + 1 : 1;
    if (c.streak == 1) {
        c.maxW = c.maxH = 0;
        c.since = frame_;
    }
    c.lastFrame = frame_;
}

void SpriteCache::Blit(const Entry& e, Vec2 centerPx, double angle, SDL_RendererFlip flip, SDL_Color tint,
                       Vec2 scale) {
    SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.texture, tint.a);
    const float w = e.w * scale.x, h = e.h * scale.y;
    SDL_FRect dst{centerPx.x - w / 2.f, centerPx.y - h / 2.f, w, h};
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, e.texture, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, e.texture, nullptr, &dst, angle, nullptr, flip);
}

void SpriteCache::BlitSliced(const Entry& e, Vec2 centerPx, int w, int h, int edge, SDL_Color tint, bool opaque) {
    SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(e.texture, tint.a);
    SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);  // a stretched one-pixel line stays sharp
    // Whole pixels from where a single copy would have landed, so the pieces meet exactly.
    const int x0 = int(centerPx.x - w / 2.f), y0 = int(centerPx.y - h / 2.f);
    const int srcX[4] = {0, edge, e.w - edge, e.w}, srcY[4] = {0, edge, e.h - edge, e.h};
    const int dstX[4] = {0, edge, w - edge, w}, dstY[4] = {0, edge, h - edge, h};
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
            SDL_Rect dst{x0 + dstX[col], y0 + dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            if (clipped) {
                // Cut to the clip here: SDL scales a clipped copy's source by the same ratio and
                // rounds, so a stretched one-pixel middle cut to a narrow region copied nothing.
                SDL_Rect seen;
                if (!SDL_IntersectRect(&dst, &clip, &seen)) continue;
                if (src.w == dst.w) {
                    src.x += seen.x - dst.x;
                    src.w = seen.w;
                }
                if (src.h == dst.h) {
                    src.y += seen.y - dst.y;
                    src.h = seen.h;
                }
                dst = seen;
            }
            // The middle of an opaque box is one colour: written, not blended.
            const bool middle = opaque && row == 1 && col == 1;
            if (middle) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer_, e.texture, &src, &dst);
            if (middle) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
}

namespace {
// The pixels a quad's triangles may touch: its corners' box and a margin for the soft edges.
SDL_Rect PixelBounds(const QuadFrame& frame, const CanvasView& view) {
    const Vec2 corners[4] = {frame.ToCanvas({0, 0}), frame.ToCanvas({frame.w, 0}), frame.ToCanvas({0, frame.h}),
                             frame.ToCanvas({frame.w, frame.h})};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec2& c : corners) {
        const Vec2 p = view.ToPixels(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    constexpr int kMargin = 3;
    const int left = std::max(0, int(std::floor(x0)) - kMargin), top = std::max(0, int(std::floor(y0)) - kMargin);
    const int right = std::min(view.width, int(std::ceil(x1)) + kMargin);
    const int bottom = std::min(view.height, int(std::ceil(y1)) + kMargin);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
}  // namespace

bool SpriteCache::Draw(const DrawCommand& cmd, const QuadFrame& frame, const CanvasView& view, TriangleBatch& batch) {
    if (!Cacheable(cmd)) return false;
    const Sprite& s = *cmd.sprite;
    const bool upright = std::fabs(frame.axisX.y) < 1e-4f && frame.axisX.x > 0 && std::fabs(frame.axisY.x) < 1e-4f &&
                         frame.axisY.y > 0;
    // An upright gradient backdrop is a few opaque row fills: cheaper than blending a picture.
    if (s.shape == SpriteShape::Rect && upright && !(s.outline > 0 && s.secondary.a > 0)) return false;
    const int wPx = int(std::lround(frame.w * view.scale)), hPx = int(std::lround(frame.h * view.scale));
    if (wPx < 2 || hPx < 2 || wPx > kMaxSide || hPx > kMaxSide) return false;
    const bool tinted = Tintable(s);
    const SDL_Color color = TriangleBatch::ToSdl(cmd.color);
    if (color.a == 0) return true;
    // A large upright box of one fill is kept as its corners round a one-pixel cross and copied
    // in nine pieces, the middle ones stretched: one small picture serves every size of it (a
    // pop-up's panel as it rises).
    const float radiusPx = std::clamp(s.radius, 0.f, std::min(frame.w, frame.h) / 2) * view.scale;
    const int corner = int(std::ceil(radiusPx)) + 1;
    const int slice = 2 * corner + 1;
    const bool sliced = s.shape == SpriteShape::RoundedRect && upright && !s.gradient &&
                        s.outline * view.scale < corner && wPx >= slice + 2 && hPx >= slice + 2 &&
                        wPx * hPx >= kMinSlicedArea;
    int pictureW = sliced ? slice : wPx, pictureH = sliced ? slice : hPx;

    // Everything but the size: the same shape at another size is the same family.
    std::string family;
    family.reserve(64 + s.text.size());
    family.push_back('s');
    Put(family, s.shape);
    Put(family, s.radius);
    Put(family, s.outline);
    Put(family, s.gradient);
    Put(family, view.scale);
    PutColor(family, TriangleBatch::ToSdl(s.secondary));
    if (!tinted) PutColor(family, {color.r, color.g, color.b, 255});
    family += s.text;

    // A tween is one object's shape changing size: a repainted region draws other objects of the
    // same shape, at their own sizes, in whatever order it meets them.
    std::string mover = family;
    Put(mover, cmd.source);

    SDL_Color tint = tinted ? color : SDL_Color{255, 255, 255, color.a};
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    auto keyOf = [&](int w, int h, bool ladder) {
        std::string k = family;
        Put(k, w);
        Put(k, h);
        if (ladder) k.push_back('q');
        return k;
    };
    auto bakedOf = [&](const std::string& k) {
        std::string b = k;
        b.push_back('b');
        PutColor(b, tint);
        return b;
    };
    auto kept = [&](const std::string& k) {
        auto it = cache_.find(k);
        if (it != cache_.end()) return true;  // a failed picture too: it is not tried again
        if (!coloured) return false;
        auto baked = cache_.find(bakedOf(k));
        return baked != cache_.end() && baked->second.texture;
    };
    std::string key = keyOf(pictureW, pictureH, false);
    bool ladder = false;
    if (!kept(key)) {
        if (!sliced && Tweening(mover)) {
            SizeChanges& tween = sizeChanges_[mover];
            auto within = [](int side, int largest) { return largest >= side && largest <= side * kLadderReuse; };
            if (!within(pictureW, tween.maxW) || !within(pictureH, tween.maxH)) {
                tween.maxW = std::max(tween.maxW, pictureW);
                tween.maxH = std::max(tween.maxH, pictureH);
                if (!within(pictureW, tween.maxW) || !within(pictureH, tween.maxH)) {
                    tween.maxW = pictureW;
                    tween.maxH = pictureH;
                }
            }
            const int ladderW = LadderSide(tween.maxW), ladderH = LadderSide(tween.maxH);
            if (ladderW <= kMaxSide && ladderH <= kMaxSide) {
                ladder = true;
                pictureW = ladderW;
                pictureH = ladderH;
                key = keyOf(pictureW, pictureH, true);
            }
        }
        if (!kept(key) && OutOfPaintTime()) {
            if (const SDL_Rect r = PixelBounds(frame, view); r.w > 0 && r.h > 0) deferredNow_.push_back(r);
            return false;
        }
        if (!sliced) NoteNewSize(mover);
    }
    const Vec2 scale = ladder ? Vec2{float(wPx) / pictureW, float(hPx) / pictureH} : Vec2{1, 1};
    std::string bakedKey;
    if (coloured) bakedKey = bakedOf(key);
    // A colour already baked needs no white picture: asking for the white one first would make
    // it again, from triangles, each time the budget had let it go.
    const Entry* e = nullptr;
    if (coloured) {
        if (auto it = cache_.find(bakedKey); it != cache_.end() && it->second.texture) {
            it->second.lastUsed = frame_;
            e = &it->second;
            tint = SDL_Color{255, 255, 255, 255};
        }
    }
    if (!e) {
        e = Find(key, [&](int& w, int& h) {
            w = pictureW + 2 * kPad;
            h = pictureH + 2 * kPad;
            CanvasView local;
            local.scale = view.scale;
            local.centerX = kPad;
            local.centerY = float(kPad + pictureH);
            local.width = w;
            local.height = h;
            QuadFrame upright;
            upright.origin = {0, 0};
            upright.axisX = {1, 0};
            upright.axisY = {0, 1};
            upright.w = pictureW / view.scale;
            upright.h = pictureH / view.scale;
            DrawCommand plain;
            plain.sprite = cmd.sprite;
            plain.color = tinted ? Color{1, 1, 1, 1} : Color{cmd.color.r, cmd.color.g, cmd.color.b, 1};
            return Render(w, h, [&](TriangleBatch& b) { paint_(b, local, plain, upright); });
        });
        if (!e) return false;
        batch.Flush();
        if (coloured && e->w * e->h <= kMaxBakedArea) {
            // Every colour is copied from a picture of its own, made once by one tinted copy of
            // the white one: a plain blended copy costs a fifth of a tinted one. Always, not only
            // for colours that stayed: full and partial paints then take the same blending path.
            // A large panel stays tinted as it is copied: one in a colour tween would be copied
            // anew each frame.
            const Entry* white = e;
            if (const Entry* baked = Find(bakedKey, [&](int& w, int& h) { return Bake(*white, tint, w, h); })) {
                const_cast<Entry*>(baked)->baked = true;
                e = baked;
                tint = SDL_Color{255, 255, 255, 255};
                // Most shapes keep one colour, and one growing in a pop-up's rise is a new size
                // every frame: keep the white picture only once a second colour asked for it.
                if (whitesLetGo_.count(key) == 0) {
                    if (whitesLetGo_.size() >= kMaxForgotten) whitesLetGo_.clear();
                    whitesLetGo_.insert(key);
                    Drop(cache_.find(key));
                } else {
                    const_cast<Entry*>(white)->lastUsed = frame_ > 0 ? frame_ - 1 : 0;
                }
            }
        }
    }
    batch.Flush();
    // Canvas y points up and SDL turns clockwise on screen: the angle changes sign.
    const double angle = -std::atan2(frame.axisX.y, frame.axisX.x) * kDegrees;
    const bool mirrored = frame.axisX.x * frame.axisY.y - frame.axisX.y * frame.axisY.x < 0;
    const Vec2 center = view.ToPixels(frame.ToCanvas({frame.w / 2, frame.h / 2}));
    if (sliced)
        BlitSliced(*e, center, wPx + 2 * kPad, hPx + 2 * kPad, kPad + corner, tint, color.a == 255);
    else {
        // A ladder's picture is always copied scaled: smoothly, not by nearest pixels.
        if (ladder) SDL_SetTextureScaleMode(e->texture, SDL_ScaleModeLinear);
        const bool turned = std::fabs(angle) >= 1e-3 || mirrored;
        const auto tween = ladder ? sizeChanges_.find(mover) : sizeChanges_.end();
        const bool lasting = tween != sizeChanges_.end() && tween->second.since + kLongTween <= frame_;
        if (lasting && software_ && !turned && cmd.source) {
            // The size the scaled copy would land at (SDL truncates it).
            const int w = int(e->w * scale.x), h = int(e->h * scale.y);
            const bool baked = coloured && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
            if (w > 0 && h > 0)
                if (const Entry* sized = Sized(mover, baked ? bakedKey : key, *e, w, h)) {
                    Blit(*sized, center, 0.0, SDL_FLIP_NONE, tint);
                    return true;
                }
        }
        Blit(*e, center, std::fabs(angle) < 1e-3 ? 0.0 : angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, tint, scale);
    }
    return true;
}

bool SpriteCache::DrawDot(Vec2 canvasCenter, float diameter, SDL_Color color, const CanvasView& view,
                          TriangleBatch& batch) {
    // Diameters to a quarter pixel: particles shrink smoothly without a picture per frame.
    const int quarters = int(std::lround(diameter * view.scale * 4));
    if (quarters < 2 || quarters > kMaxSide * 4) return false;
    if (color.a == 0) return true;
    std::string key = "d";
    Put(key, quarters);
    const Entry* e = Find(key, [&](int& w, int& h) {
        const float r = quarters / 8.f;
        w = h = int(std::ceil(2 * r)) + 2 * kPad;
        const Vec2 mid{w / 2.f, h / 2.f};
        return Render(w, h, [&](TriangleBatch& b) {
            CanvasView unit;
            ShapePainter shapes(b, unit);
            b.FillConvex(ShapePainter::EllipsePoints(mid, r, r, shapes.SegmentsFor(r)), SDL_Color{255, 255, 255, 255});
        });
    });
    if (!e) return false;
    batch.Flush();
    Blit(*e, view.ToPixels(canvasCenter), 0, SDL_FLIP_NONE, color);
    return true;
}

void SpriteCache::Drop(std::unordered_map<std::string, Entry>::iterator it) {
    if (it->second.texture) {
        bytes_ -= size_t(it->second.w) * it->second.h * 4;
        SDL_DestroyTexture(it->second.texture);
    }
    cache_.erase(it);
}

void SpriteCache::EndFrame(int width, int height) {

    for (auto it = sized_.begin(); it != sized_.end();) {
        if (it->second.picture.lastUsed < frame_) {
            sizedBytes_ -= size_t(it->second.picture.w) * it->second.picture.h * 4;
            SDL_DestroyTexture(it->second.picture.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        auto next = std::next(it);
        if (it->second.baked && it->second.lastUsed + kBakedKept < frame_) Drop(it);
        it = next;
    }
    budget_ = std::max(kMinBytes, size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4 / kScreenShare);
    MakeRoom(0);  // what this frame drew stays: the next frame most likely draws it again
    deferredLast_.swap(deferredNow_);
    deferredNow_.clear();
    paintedThisFrame_ = false;
    paintedMsThisFrame_ = 0;
    ++frame_;
}

}  // namespace lumora
