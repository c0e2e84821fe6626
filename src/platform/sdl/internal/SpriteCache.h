#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/QuadFrame.h"
#include "platform/sdl/internal/TriangleBatch.h"

namespace lumora {

// Pictures of procedurally drawn sprites, painted once into a texture and then blitted with
// colour and alpha modulation (and rotated or mirrored by the copy). On the software renderer a
// copy costs a fraction of the shape's triangles, which is what keeps a busy frame cheap.
// Shapes of a single colour are kept in white; each colour they are shown in gets a picture of
// its own, made from the white one by one tinted copy, and is then copied without modulation. A cacheable command is always drawn from its picture, never sometimes from
// triangles: a repainted part of the window then matches the part left as it was.
// The cache holds at most its budget (sized to the window: 1/kScreenShare of its pixels)
// and kMaxEntries: a new picture first makes room by letting go of the least recently used ones
// not drawn in this frame. A white picture is let go as soon as its colour's copy is made; only
// one asked for again in another colour (a colour tween) is kept beside its copies.
// An object whose shape is asked for at a new size frame after frame (a growing ring) is painted
// at the next size of a fine ladder and scaled down as it is copied, so a tween makes a few
// pictures, not one a frame; one that shrinks back a little (a breathing button) keeps copying
// its largest size's picture. With a paint budget set, a frame that has spent it draws the rest
// of its new shapes from triangles and says where (deferredRegions()): the caller repaints those
// parts in the next frame, when the shapes get their pictures.
class SpriteCache {
public:
    // Paints a sprite's shapes into `batch`: the command's frame is upright at the origin in the
    // given view. The painter's own geometry path, reused to make the picture.
    using Paint = std::function<void(TriangleBatch& batch, const CanvasView& view, const DrawCommand& cmd,
                                     const QuadFrame& frame)>;

    static constexpr size_t kMaxEntries = 600;
    // Pictures cover a part of the screen; large boxes are kept as their corners.
    static constexpr size_t kScreenShare = 2;
    static constexpr size_t kMinBytes = 1u << 20;  // a tiny window still keeps its pictures
    static constexpr int kMaxSide = 1200;  // larger pictures are not kept
    static constexpr int kMaxBakedArea = 400 * 400;  // pixels; larger pictures are tinted as copied
    static constexpr int kMinSlicedArea = 160 * 160;  // pixels; smaller boxes are kept whole
    static constexpr int kSmallArea = 24 * 24;  // pixels; pictures this small outlast the budget
    static constexpr size_t kFrameKeptShare = 3;  // budgets the last frame's pictures may hold mid-frame

    SpriteCache(SDL_Renderer* renderer, Paint paint);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // Draws the sprite command (its image corners in `frame`) from its picture, after flushing
    // `batch`; false when it is not drawn this way (the caller draws its triangles).
    bool Draw(const DrawCommand& cmd, const QuadFrame& frame, const CanvasView& view, TriangleBatch& batch);
    // A round particle of `diameter` canvas units; false when too small to be worth a picture.
    bool DrawDot(Vec2 canvasCenter, float diameter, SDL_Color color, const CanvasView& view, TriangleBatch& batch);
    // Call once per drawn frame, after all its regions: trims the cache to the budget of a window
    // of that size (pixels).
    void EndFrame(int width, int height);
    size_t budget() const { return budget_; }

    size_t entries() const { return cache_.size(); }
    size_t painted() const { return painted_; }  // pictures painted from triangles so far
    size_t bytes() const { return bytes_; }
    // Painting time a frame may spend on new pictures (at least one is always made); negative
    // for no limit, the default.
    void SetPaintBudget(double milliseconds) { paintBudgetMs_ = milliseconds; }
    // Whether the last frame left a cacheable shape to its triangles for want of paint time.
    bool deferred() const { return !deferredLast_.empty(); }
    // Where the last frame drew shapes from triangles for want of paint time (pixels inside the
    // target, a margin round each for their soft edges).
    const std::vector<SDL_Rect>& deferredRegions() const { return deferredLast_; }
    // Sides of the ladder's steps are kLadderStep times apart (about 3 %).
    static constexpr double kLadderStep = 1.0293022366434921;  // 2^(1/24)
    // The side of the ladder step at or above `px`.
    static int LadderSide(int px);
    // Whether a command may be drawn from a picture at all (full images of the sprite shapes).
    static bool Cacheable(const DrawCommand& cmd);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // texture size, padding included
        std::uint64_t lastUsed = 0;
        bool baked = false;  // one colour's copy of a white picture
    };
    // A colour's picture not copied for this many paints is let go: most are a tween's steps.
    static constexpr std::uint64_t kBakedKept = 8;
    // White pictures let go once their colour was made: one made again is kept from then on.
    static constexpr size_t kMaxForgotten = 4096;
    void Drop(std::unordered_map<std::string, Entry>::iterator it);
    // Lets go of the least recently used pictures not drawn in this frame until `bytes` more fit.
    void MakeRoom(size_t bytes);
    const Entry* Find(const std::string& key, const std::function<SDL_Texture*(int& w, int& h)>& make);
    SDL_Texture* Render(int width, int height, const std::function<void(TriangleBatch&)>& draw);
    // `from` copied into a new w x h picture, written rather than blended, with `mod` as its
    // colour and alpha; smoothly stretched when `smooth`. Nullptr when the renderer has no targets.
    SDL_Texture* WrittenCopy(const Entry& from, int w, int h, SDL_Color mod, bool smooth);
    // A copy of a white picture in one colour (nullptr when the renderer has no targets).
    SDL_Texture* Bake(const Entry& white, SDL_Color tint, int& w, int& h);
    // Copies the picture centred at centerPx, `scale` times its own size.
    void Blit(const Entry& e, Vec2 centerPx, double angle, SDL_RendererFlip flip, SDL_Color tint, Vec2 scale = {1, 1});
    // A ladder's picture at one exact size, by one unblended stretch: SDL's software renderer
    // would otherwise make and clear two scratch pictures for every blended, scaled copy. One
    // per moving object, kept while it is drawn frame after frame: the tween's next size
    // replaces it. Nullptr when the copies would outgrow their share of the budget.
    const Entry* Sized(const std::string& mover, const std::string& from, const Entry& picture, int w, int h);
    // Whether a shape that needs a new picture must wait for a later frame's paint time.
    bool OutOfPaintTime() const;
    // A slow tween reaches a new whole pixel only every few frames.
    static constexpr std::uint64_t kTweenGap = 4;
    // Whether the shape `family` (its key without the size) asked for new sizes at least twice,
    // each within kTweenGap frames of the last: then it is tweening.
    bool Tweening(const std::string& family) const;
    void NoteNewSize(const std::string& family);
    // A sliced picture stretched to w x h pixels (padding included); `edge` is its corners' side;
    // `opaque` when its middle is (the command's colour is).
    void BlitSliced(const Entry& e, Vec2 centerPx, int w, int h, int edge, SDL_Color tint, bool opaque);

    SDL_Renderer* renderer_;
    Paint paint_;
    std::unordered_map<std::string, Entry> cache_;
    std::unordered_set<std::string> whitesLetGo_;
    size_t bytes_ = 0;
    size_t painted_ = 0;
    size_t budget_ = kMinBytes;
    std::uint64_t frame_ = 0;
    struct SizeChanges {
        std::uint64_t lastFrame = 0;
        int streak = 0;  // frames in a row with a new size
        int maxW = 0, maxH = 0;  // the largest picture the tween asked for
        std::uint64_t since = 0;  // the frame the streak began
    };
    // Frames a tween has lasted before its copies get exact-size pictures (Sized): a breathing
    // button does, a screen's opening motion is over before.
    static constexpr std::uint64_t kLongTween = 90;
    // A tween that shrinks again within this ratio of its largest size (a breathing button)
    // keeps copying the largest size's picture, scaled, instead of making one a step.
    static constexpr double kLadderReuse = 1.12;
    std::unordered_map<std::string, SizeChanges> sizeChanges_;
    double paintBudgetMs_ = -1;
    double paintedMsThisFrame_ = 0;
    bool paintedThisFrame_ = false;
    std::vector<SDL_Rect> deferredNow_, deferredLast_;
    struct SizedCopy {
        Entry picture;
        std::string from;  // the key of the picture it was stretched from
    };
    std::unordered_map<std::string, SizedCopy> sized_;
    size_t sizedBytes_ = 0;
    // The exact-size copies hold at most this share of the budget; each lasts while drawn.
    static constexpr size_t kSizedShare = 3;
    bool software_ = false;  // SDL's software renderer: scaled, blended copies are dear there
};

}  // namespace lumora
