#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#ifdef LUMORA_HAVE_X11
#include <SDL_syswm.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/render/PngFile.h"
#include "platform/sdl/internal/DirtyRegion.h"
#include "platform/sdl/internal/DrawListPainter.h"
#include "platform/sdl/internal/RendererChoice.h"
#include "platform/sdl/internal/UnderLayer.h"

namespace lumora {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr float kMaxStep = 0.1f;  // a long stall does not jump the game ahead
constexpr Uint64 kAmbientAfterMs = 1000;  // this long without input, the screen is at rest
constexpr Uint64 kAmbientFrameMs = 40;    // then painted at most 25 times a second, as film is
// A screen at rest whose last few frames drew the same picture sleeps until input, a routine's
// timed wait or this long, whichever comes first: short of kMaxStep, so no time is lost.
constexpr Uint64 kStillFrameMs = 96;
constexpr int kStillAfterFrames = 3;  // unchanged frames in a row before the screen counts as still
constexpr Uint64 kFullscreenCheckMs = 400;
// Painted frames in a row whose lower commands stayed the same before those get a picture of
// their own (UnderLayer), and how few lower commands are worth one.
constexpr int kUnderAfterPaints = 12;
constexpr Uint64 kUnderAfterMs = 1500;
constexpr int kUnderMostShare = 65;  // per cent of the window the picture may cover
constexpr size_t kUnderFewest = 8;
constexpr int kUnderMargin = 32;  // pixels round the changed regions, so the picture seldom grows
constexpr int kUnderGrid = 16;
}  // namespace

struct SdlBackend::Impl {
    ~Impl();
    float BeginFrame(InputState& input);
    void Draw(const DrawList& list);
    bool SaveScreenshot(const std::string& path);
    void SetFullscreen(bool on);
    void WindowedSize(int& width, int& height) const;
    void HandleEvent(const SDL_Event& e, InputState& input);
    Vec2 WindowToScreen(float x, float y) const;  // window coordinates -> pixels, origin lower-left
    void PointerDown(InputState& input, Vec2 p);
    void PointerUp(InputState& input, Vec2 p);
    void MovePointer(InputState& input, Vec2 p);
    void SetPaused(bool paused);
    bool EnsureFrameTexture(int w, int h);
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
    // Where the last frame left shapes to triangles for want of paint time: repainted in the next
    // one, when they get their pictures, so no part keeps the triangles' edges beside pictures.
    std::vector<SDL_Rect> repaintNext_;
    // The last picture; null when targets are not supported, and on SDL's software renderer,
    // whose window keeps its pixels itself: frames are painted straight into it there.
    SDL_Texture* frame_ = nullptr;
    int frameW_ = 0, frameH_ = 0;
    DrawList last_;                 // what the last picture shows
    std::vector<SDL_Rect> regions_;  // what the frame being drawn changed
    bool showPending_ = false;      // frame_ changed or the window needs it again
    // On SDL's software renderer the window keeps its pixels: a present then copies and sends
    // only the regions changed since the last one (`shown_`), unless the whole is due.
    bool partialPresent_ = false;
    // A browser canvas asked to preserve its drawing buffer keeps its pixels too: frames are
    // painted straight into it, with no switch to an offscreen target (which waits on the GPU).
    bool keptBackBuffer_ = false;
    bool showAll_ = true;
    std::vector<SDL_Rect> shown_;
    // The still lower layers under what moves, on the software window (see UnderLayer).
    std::unique_ptr<UnderLayer> under_;
    size_t stillHead_ = 0;     // the fewest leading commands unchanged over the last painted frames
    int stillHeadPaints_ = 0;  // painted frames in a row that kept them
    Uint64 stillSince_ = 0;    // SDL ticks of the first of them
    SDL_Rect changedBox_{};    // round every region they repainted
    Uint64 builtAt_ = 0;       // SDL ticks when the picture was last made
    void PaintChanges(const DrawList& list, const CanvasView& view);
    bool quit_ = false;
    bool fullscreen_ = false;
    bool presentPending_ = false;
    int presents_ = 0;
    long long paintedPixels_ = 0;
    bool drawn_ = false;
    bool paused_ = false;
    bool paceFrames_ = true;
    // Pointer state carried between frames.
    bool held_ = false;
    Vec2 position_{};
    bool deferredUp_ = false;  // a release in the same frame as its press goes to the next frame
    Vec2 deferredUpAt_{};
    SDL_FingerID finger_ = 0;
    bool fingerActive_ = false;
    Uint64 lastFrame_ = 0;
    Uint64 lastInput_ = 0;  // SDL ticks of the last event
    bool played_ = false;   // the player has pressed, moved, typed or scrolled since the start
    Uint64 lastPaint_ = 0;  // SDL ticks of the last painted frame
    bool restRate_ = true;
    int unchangedFrames_ = 0;  // frames drawn in a row that showed the same picture
    double nextWake_ = 1e30;   // seconds until a routine's timed wait ends
    SDL_Event wakingEvent_{};  // the event that ended a wait, handled first
    bool hasWakingEvent_ = false;
    bool resting_ = false;  // this frame falls between two paints of a screen at rest
    const DrawList* skipped_ = nullptr;  // the engine's list of a frame left unpainted
    int windowedWidth_ = 0, windowedHeight_ = 0;  // kept while full screen
    int windowedX_ = SDL_WINDOWPOS_CENTERED, windowedY_ = SDL_WINDOWPOS_CENTERED;
    Uint64 fullscreenCheckAt_ = 0;  // when to see whether full screen really happened
    bool coverWindow_ = false;      // full screen as a borderless window over the display
    int minWidth_ = 0, minHeight_ = 0;
    void CheckFullscreen();
    bool CoversDisplay(const SDL_Rect& bounds) const;
};

bool SdlBackend::ParseRenderer(const std::string& text, Renderer& out) { return RendererChoice::Parse(text, out); }

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string* error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Nothing to connect to: say so plainly instead of letting the display probes talk.
    auto unset = [](const char* name) { const char* v = SDL_getenv(name); return !v || !*v; };
    if (unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("XDG_RUNTIME_DIR")) {
        if (error) *error = "no display available (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
#endif
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    Impl* b = backend->impl_.get();
    // With no display SDL quietly falls back to an invisible window; only take one when asked.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        if (error) *error = "no display available (set DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    b->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!b->window_) {
        if (error) *error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->window_, options.minWidth, options.minHeight);
    b->minWidth_ = options.minWidth;
    b->minHeight_ = options.minHeight;
    b->fullscreen_ = options.fullscreen;
    b->paceFrames_ = options.paceFrames;
    b->restRate_ = options.restRate;
    b->windowedWidth_ = options.width;
    b->windowedHeight_ = options.height;
    b->renderer_ = RendererChoice::Create(b->window_, RendererChoice::Asked(options.renderer));
    if (!b->window_) {
        if (error) *error = std::string("no display available (") + SDL_GetError() + ")";
        return nullptr;
    }
    if (!b->renderer_) {
        if (error) *error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    b->painter_ = std::make_unique<DrawListPainter>(b->renderer_);
    b->painter_->sprites().SetPaintBudget(options.pictureBudgetMs);
    SDL_RendererInfo info{};
    b->partialPresent_ = SDL_GetRendererInfo(b->renderer_, &info) == 0 && info.name &&
                         std::string(info.name) == "software";
    if (b->partialPresent_) b->under_ = std::make_unique<UnderLayer>(b->renderer_, SDL_GetWindowPixelFormat(b->window_));
#ifndef __ANDROID__
    SDL_StartTextInput();  // typed letters; on a phone this would raise the on-screen keyboard
#endif
    return backend;
}

SdlBackend::Impl::~Impl() {
    under_.reset();
    painter_.reset();  // its textures belong to the renderer
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlBackend::Impl::WindowToScreen(float x, float y) const {
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    float sx = ww > 0 ? float(dw) / ww : 1.f, sy = wh > 0 ? float(dh) / wh : 1.f;
    return {x * sx, dh - y * sy};
}

void SdlBackend::Impl::PointerDown(InputState& input, Vec2 p) {
    input.pointerDown = true;
    input.pointerHeld = true;
    input.pointerPosition = position_ = p;
    held_ = true;
}

void SdlBackend::Impl::MovePointer(InputState& input, Vec2 p) {
    position_ = p;
    // A press and a move between the same two frames: the game sees the press where it landed
    // (a swipe starting on a letter picks it), and the move in the next frame.
    if (!input.pointerDown) input.pointerPosition = p;
}

void SdlBackend::Impl::PointerUp(InputState& input, Vec2 p) {
    if (!held_) return;
    if (input.pointerDown) {
        // Pressed and released between two frames: let the game see the press first.
        deferredUp_ = true;
        deferredUpAt_ = p;
        return;
    }
    input.pointerUp = true;
    input.pointerHeld = false;
    input.pointerPosition = position_ = p;
    held_ = false;
}

void SdlBackend::Impl::SetPaused(bool paused) { paused_ = paused; }

void SdlBackend::Impl::HandleEvent(const SDL_Event& e, InputState& input) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: played_ = true; break;
        default: break;
    }
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: quit_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED) showPending_ = showAll_ = true;
            // A new size (F11 without a window manager comes late, with a fresh, black window
            // surface): paint the whole picture again and show it at once.
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                drawn_ = false;
                showPending_ = showAll_ = true;
                // Without a window manager nobody holds the window to its minimum: we do.
                const int w = e.window.data1, h = e.window.data2;
                if (!fullscreen_ && (w < minWidth_ || h < minHeight_))
                    SDL_SetWindowSize(window_, std::max(w, minWidth_), std::max(h, minHeight_));
            }
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                SetPaused(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerActive_)
                PointerDown(input, WindowToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !fingerActive_)
                PointerUp(input, WindowToScreen(float(e.button.x), float(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerActive_ && !deferredUp_)
                MovePointer(input, WindowToScreen(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            float steps = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            input.scrollWheel += steps;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int dw = 1, dh = 1;
            SDL_GetRendererOutputSize(renderer_, &dw, &dh);
            Vec2 p{e.tfinger.x * dw, dh - e.tfinger.y * dh};
            if (e.type == SDL_FINGERDOWN) {
                if (fingerActive_ || held_) break;  // one pointer: later fingers are ignored
                fingerActive_ = true;
                finger_ = e.tfinger.fingerId;
                PointerDown(input, p);
            } else if (fingerActive_ && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERUP) {
                    fingerActive_ = false;
                    PointerUp(input, p);
                } else if (!deferredUp_) {
                    MovePointer(input, p);
                }
            }
            break;
        }
        case SDL_KEYDOWN: {
            if (e.key.repeat) break;
            auto press = [&input](Key k) { input.keyDown[static_cast<int>(k)] = true; };
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK: press(Key::Back); break;
                case SDLK_BACKSPACE: press(Key::Backspace); break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER: press(Key::Enter); break;
                case SDLK_SPACE: press(Key::Space); break;
                case SDLK_TAB: press((e.key.keysym.mod & KMOD_SHIFT) ? Key::BackTab : Key::Tab); break;
                case SDLK_UP: press(Key::Up); break;
                case SDLK_DOWN: press(Key::Down); break;
                case SDLK_LEFT: press(Key::Left); break;
                case SDLK_RIGHT: press(Key::Right); break;
                case SDLK_F11:
                    press(Key::F11);
                    SetFullscreen(!fullscreen_);
                    break;
                default: break;
            }
            break;
        }
        case SDL_TEXTINPUT:
            for (const char* c = e.text.text; *c; ++c)
                if (std::isalpha(static_cast<unsigned char>(*c)))
                    input.typedText += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
            break;
        default: break;
    }
}

void SdlBackend::Impl::Present() {
    if (partialPresent_ && showPending_ && !showAll_) {
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, shown_.data(), int(shown_.size()));
        ++presents_;
    } else if (partialPresent_ && showPending_) {
        SDL_RenderPresent(renderer_);  // the window's own pixels, whole
        ++presents_;
    } else if (keptBackBuffer_ && showPending_) {
        SDL_RenderPresent(renderer_);
        ++presents_;
    } else if (frame_ && showPending_) {
        // The picture covers the whole output and is copied without blending: no clear needed.
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        ++presents_;
    } else if (!frame_ && presentPending_) {
        SDL_RenderPresent(renderer_);
        ++presents_;
    }
    if (showPending_) {
        shown_.clear();
        showAll_ = false;
    }
    showPending_ = false;
    presentPending_ = false;
}

bool SdlBackend::Impl::EnsureFrameTexture(int w, int h) {
    if (frame_ && frameW_ == w && frameH_ == h) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    // The format the sprite and text pictures have: copies between equal formats take SDL's
    // fast blending paths on the software renderer.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    frameW_ = w;
    frameH_ = h;
    last_.commands.clear();
    drawn_ = false;
    return frame_ != nullptr;
}

float SdlBackend::Impl::BeginFrame(InputState& input) {
    Present();
    // Frame pacing: vsync usually holds us in Present; when it does not (software renderer,
    // virtual displays), sleep out the rest of the frame. Minimised, wait for events. At rest
    // the frames come at the ambient rate, and a still picture waits for input or the next
    // timed routine; either way an event ends the wait at once.
    const Uint64 freq = SDL_GetPerformanceFrequency();
    if (paused_ && paceFrames_ && SDL_WaitEventTimeout(&wakingEvent_, 100) == 1) hasWakingEvent_ = true;
    if (lastFrame_ != 0 && paceFrames_ && !hasWakingEvent_) {
        double period = kFrameSeconds;
        if (restRate_ && drawn_ && SDL_GetTicks64() - lastInput_ > kAmbientAfterMs) {
            const Uint64 ms = unchangedFrames_ >= kStillAfterFrames ? kStillFrameMs : kAmbientFrameMs;
            period = std::min(double(ms) / 1000.0, std::max(kFrameSeconds, nextWake_));
        }
        // Waiting without taking the event (a null event) returns at once on SDL's own queue
        // markers: take the event and hand it on with the rest below. SDL's wait counts whole
        // milliseconds and may end a hair early: wait again until a timed routine's frame is due.
        for (;;) {
            const double left = period - double(SDL_GetPerformanceCounter() - lastFrame_) / freq;
            if (left <= 0) break;
            if (period <= kFrameSeconds) {
                SDL_Delay(static_cast<Uint32>(left * 1000.0));
                break;
            }
            if (SDL_WaitEventTimeout(&wakingEvent_, int(std::ceil(left * 1000.0))) == 1) {
                hasWakingEvent_ = true;
                break;
            }
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = lastFrame_ == 0 ? float(kFrameSeconds) : float(double(now - lastFrame_) / freq);
    lastFrame_ = now;
    dt = std::clamp(dt, 0.f, kMaxStep);

    const bool wasPaused = paused_;
    input = InputState{};
    input.pointerHeld = held_;
    input.pointerPosition = position_;
    if (deferredUp_) {
        deferredUp_ = false;
        input.pointerUp = true;
        input.pointerHeld = false;
        input.pointerPosition = position_ = deferredUpAt_;
        held_ = false;
    }
    if (hasWakingEvent_) {
        hasWakingEvent_ = false;
        HandleEvent(wakingEvent_, input);
        lastInput_ = SDL_GetTicks64();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e, input);
        lastInput_ = SDL_GetTicks64();
    }
    CheckFullscreen();
    // Nobody touching the window: what still moves is ambient (drifting tiles, sparkles), and
    // film's frame rate is plenty for it. The skipped changes are painted with the next frame.
    const Uint64 ticks = SDL_GetTicks64();
    // A paced window already holds frames at rest to the ambient rate.
    // Before the player's first touch the screen is at rest too: the page's first second is
    // its busiest (the game's start); the first touch brings the full rate back.
    resting_ = restRate_ && !paceFrames_ && drawn_ && (!played_ || ticks - lastInput_ > kAmbientAfterMs) &&
               ticks - lastPaint_ < kAmbientFrameMs;
    input.paused = paused_;
    input.pauseChanged = paused_ != wasPaused;
    input.quitRequested = quit_;

    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    Camera::SetScreenSize(dw, dh);
    return dt;
}

void SdlBackend::Impl::Draw(const DrawList& list) {
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (dw <= 0 || dh <= 0) return;
    if (partialPresent_ || keptBackBuffer_) {
        // The window's pixels are the picture: a new size means a fresh, blank surface.
        if (frameW_ != dw || frameH_ != dh) {
            frameW_ = dw;
            frameH_ = dh;
            last_.commands.clear();
            drawn_ = false;
        }
    } else if (!EnsureFrameTexture(dw, dh)) {
        // No render targets: paint straight into the back buffer every frame.
        painter_->Paint(list, CanvasView::Fit(dw, dh));
        presentPending_ = true;
        drawn_ = true;
        unchangedFrames_ = 0;
        return;
    }
    const CanvasView view = CanvasView::Fit(dw, dh);
    const Uint64 now = SDL_GetTicks64();
    if (resting_) {
        skipped_ = &list;
        return;
    }
    skipped_ = nullptr;
    const bool whole = !drawn_;
    if (!whole) {
        if (!DirtyRegion::Changed(last_, list, view, regions_)) regions_.clear();
        const SDL_Rect target{0, 0, dw, dh};
        for (const SDL_Rect& r : repaintNext_) {
            SDL_Rect visible;
            if (!SDL_IntersectRect(&r, &target, &visible)) continue;
            // Joined to a region it overlaps: no pixel is painted twice.
            auto joined = std::find_if(regions_.begin(), regions_.end(),
                                       [&](const SDL_Rect& o) { return SDL_HasIntersection(&o, &visible); });
            if (joined != regions_.end())
                SDL_UnionRect(&*joined, &visible, &*joined);
            else
                regions_.push_back(visible);
        }
        if (regions_.empty()) {
            ++unchangedFrames_;
            return;
        }
    }
    unchangedFrames_ = 0;
    lastPaint_ = now;
    SDL_SetRenderTarget(renderer_, frame_);
    // The texture keeps the last picture: repaint only what this frame changed.
    if (!whole) {
        PaintChanges(list, view);
        painter_->EndFrame(view);
        shown_.insert(shown_.end(), regions_.begin(), regions_.end());
    } else {
        if (under_) under_->Drop();
        stillHeadPaints_ = 0;
        painter_->Paint(list, view);
        paintedPixels_ += static_cast<long long>(dw) * dh;
        showAll_ = true;
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    last_ = list;
    repaintNext_ = painter_->sprites().deferredRegions();
    drawn_ = true;
    showPending_ = true;
}

void SdlBackend::Impl::PaintChanges(const DrawList& list, const CanvasView& view) {
    size_t head = 0;
    const Uint64 now = SDL_GetTicks64();
    if (under_) {
        head = DirtyRegion::CommonHead(last_, list);
        if (under_->ready() && head < under_->end()) under_->Drop();  // a lower layer changed
        // Without a picture yet, the count starts over now and then: what moved as the screen
        // opened may since have settled.
        if (stillHeadPaints_ == 0 || head < stillHead_ ||
            (!under_->ready() && now - stillSince_ >= 2 * kUnderAfterMs)) {
            stillHead_ = head;
            stillHeadPaints_ = 1;
            stillSince_ = now;
            changedBox_ = {};
        } else {
            ++stillHeadPaints_;
        }
        for (const SDL_Rect& region : regions_) {
            if (changedBox_.w <= 0 || changedBox_.h <= 0)
                changedBox_ = region;
            else
                SDL_UnionRect(&changedBox_, &region, &changedBox_);
        }
    }
    bool outside = false;
    for (const SDL_Rect& region : regions_) {
        if (under_ && under_->Covers(region)) {
            painter_->PaintRegion(list, view, region, *under_);
        } else {
            painter_->PaintRegion(list, view, region);
            outside = outside || (under_ && under_->ready());
        }
        paintedPixels_ += static_cast<long long>(region.w) * region.h;
    }
    if (!under_) return;
    // Lower layers that stayed put for a while as the rest moved get their picture, or a larger
    // one when the changes reached past it; not while a screen changes all over.
    const bool settled =
        stillHeadPaints_ >= kUnderAfterPaints && now - stillSince_ >= kUnderAfterMs && stillHead_ >= kUnderFewest;
    // Made as a screen settled, it may hold fewer layers than now stay still.
    const bool deeper = under_->ready() && settled && stillHead_ > under_->end();
    if (!(under_->ready() ? outside || deeper : settled)) return;
    // Grown at most once a while: something travelling across the screen is no corner.
    if (under_->ready() && outside && now - builtAt_ < kUnderAfterMs) {
        under_->Drop();
        stillHeadPaints_ = 0;
        return;
    }
    // Round everything that changed while the lower layers stayed put.
    SDL_Rect box = changedBox_;
    if (under_->ready()) SDL_UnionRect(&box, &under_->box(), &box);
    box = {box.x - kUnderMargin, box.y - kUnderMargin, box.w + 2 * kUnderMargin, box.h + 2 * kUnderMargin};
    const int x0 = std::max(0, box.x / kUnderGrid * kUnderGrid), y0 = std::max(0, box.y / kUnderGrid * kUnderGrid);
    const int x1 = std::min(view.width, box.x + box.w), y1 = std::min(view.height, box.y + box.h);
    // Changes all over the window are no corner over still layers.
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) > view.width * view.height * kUnderMostShare / 100) {
        under_->Drop();
        stillHeadPaints_ = 0;
        return;
    }
    const size_t end = std::max(stillHead_, under_->end());
    if (under_->Build(*painter_, list, view, SDL_Rect{x0, y0, x1 - x0, y1 - y0}, end)) {
        // A count from here says whether still more stays still.
        stillHead_ = head;
        stillHeadPaints_ = 1;
        stillSince_ = builtAt_ = now;
        changedBox_ = under_->box();
    }
}

bool SdlBackend::Impl::SaveScreenshot(const std::string& path) {
    if (skipped_) {  // the picture is taken of the frame that was last drawn, not an older one
        lastPaint_ = 0;
        Draw(*skipped_);
    }
    const bool kept = frame_ || partialPresent_ || keptBackBuffer_;  // the last picture is still there to read
    if (!drawn_ || (!kept && !presentPending_)) {
        Log::Warning("Screenshot failed: no frame drawn yet");
        return false;
    }
    int w = frameW_, h = frameH_;
    if (!kept) SDL_GetRendererOutputSize(renderer_, &w, &h);
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.resize(static_cast<size_t>(w) * h * 4);
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), w * 4);
    if (frame_) SDL_SetRenderTarget(renderer_, nullptr);
    if (rc != 0) {
        Log::Warning(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    std::string error;
    if (!PngFile::Write(path, image, &error)) {
        Log::Warning("Screenshot failed: " + error);
        return false;
    }
    return true;
}

void SdlBackend::Impl::SetFullscreen(bool on) {
    if (on == fullscreen_) return;
    if (on) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
        fullscreen_ = true;
        // Only a window manager moves the window into place; see CheckFullscreen.
        fullscreenCheckAt_ = SDL_GetTicks64() + kFullscreenCheckMs;
    } else if (coverWindow_) {
        coverWindow_ = false;
        fullscreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    } else if (SDL_SetWindowFullscreen(window_, 0) == 0) {
        fullscreen_ = false;
    }
    drawn_ = false;
    showPending_ = true;
}

bool SdlBackend::Impl::CoversDisplay(const SDL_Rect& bounds) const {
#ifdef LUMORA_HAVE_X11
    // SDL records the display's size as soon as it asks for full screen; X tells the truth.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
        Display* display = info.info.x11.display;
        XWindowAttributes a;
        if (!XGetWindowAttributes(display, info.info.x11.window, &a)) return true;
        int x = 0, y = 0;
        Window child;
        XTranslateCoordinates(display, info.info.x11.window, a.root, 0, 0, &x, &y, &child);
        return x <= bounds.x && y <= bounds.y && x + a.width >= bounds.x + bounds.w && y + a.height >= bounds.y + bounds.h;
    }
#endif
    (void)bounds;
    return true;
}

void SdlBackend::Impl::CheckFullscreen() {
    if (fullscreenCheckAt_ == 0 || SDL_GetTicks64() < fullscreenCheckAt_) return;
    fullscreenCheckAt_ = 0;
    if (!fullscreen_ || coverWindow_) return;
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
    if (CoversDisplay(bounds)) return;
    // No window manager took the window to full screen (SDL only believes it did): cover the
    // display with a plain borderless window instead.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, bounds.x, bounds.y);
    SDL_SetWindowSize(window_, bounds.w, bounds.h);
    coverWindow_ = true;
    drawn_ = false;
    showPending_ = true;
}

void SdlBackend::Impl::WindowedSize(int& width, int& height) const {
    if (fullscreen_ && windowedWidth_ > 0) {
        width = windowedWidth_;
        height = windowedHeight_;
        return;
    }
    SDL_GetWindowSize(window_, &width, &height);
}

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() = default;
float SdlBackend::BeginFrame(InputState& input) { return impl_->BeginFrame(input); }
void SdlBackend::Draw(const DrawList& list) { impl_->Draw(list); }
void SdlBackend::SetBackBufferKept(bool kept) {
    if (kept == impl_->keptBackBuffer_ || impl_->partialPresent_) return;
    impl_->keptBackBuffer_ = kept;
    if (impl_->frame_) SDL_DestroyTexture(impl_->frame_);
    impl_->frame_ = nullptr;
    impl_->frameW_ = impl_->frameH_ = 0;
    impl_->last_.commands.clear();
    impl_->drawn_ = false;
    impl_->showAll_ = true;
}
bool SdlBackend::SaveScreenshot(const std::string& path) { return impl_->SaveScreenshot(path); }
bool SdlBackend::quitRequested() const { return impl_->quit_; }
void SdlBackend::SetFullscreen(bool on) { impl_->SetFullscreen(on); }
bool SdlBackend::ShareText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("The clipboard took nothing: ") + SDL_GetError());
    return false;
}
bool SdlBackend::fullscreen() const { return impl_->fullscreen_; }
int SdlBackend::presents() const { return impl_->presents_; }

void SdlBackend::SetNextWake(double seconds) { impl_->nextWake_ = seconds; }

bool SdlBackend::drawsThisFrame() const { return !impl_->resting_; }

long long SdlBackend::paintedPixels() const { return impl_->paintedPixels_; }
void SdlBackend::WindowedSize(int& width, int& height) const { impl_->WindowedSize(width, height); }

}  // namespace lumora
