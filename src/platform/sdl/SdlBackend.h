#pragma once
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/sdl/DrawListPainter.h"

namespace lumora {

// The desktop (and Android) window: the letterboxed canvas, input, frame pacing, screenshots.
// Frames are painted into a texture that keeps the last picture: a frame that draws exactly what
// the one before drew is neither painted nor presented again (an idle screen costs next to
// nothing), and a screenshot reads the last picture whenever it is taken. The picture is shown
// at the start of the next frame. Sprites are treated as fixed artwork: the same sprite pointer
// means the same look.
class SdlBackend : public Backend {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Lumora";
        bool fullscreen = false;
    };
    // nullptr with a one-line reason when no window can be opened (no display, no driver).
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* error);
    ~SdlBackend() override;

    float BeginFrame(InputState& input) override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    bool quitRequested() const override { return quit_; }
    void SetFullscreen(bool on) override;
    bool fullscreen() const { return fullscreen_; }
    // The window's size when not full screen (window points), to remember between runs.
    void WindowedSize(int& width, int& height) const;

private:
    SdlBackend() = default;
    void HandleEvent(const SDL_Event& e, InputState& input);
    Vec2 WindowToScreen(float x, float y) const;  // window coordinates -> pixels, origin lower-left
    void PointerDown(InputState& input, Vec2 p);
    void PointerUp(InputState& input, Vec2 p);
    void SetPaused(bool paused);
    bool EnsureFrameTexture(int w, int h);
    void Present();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
    SDL_Texture* frame_ = nullptr;  // the last picture; null when targets are not supported
    int frameW_ = 0, frameH_ = 0;
    DrawList last_;                 // what frame_ shows
    std::vector<SDL_Rect> regions_;  // what the frame being drawn changed
    bool showPending_ = false;      // frame_ changed or the window needs it again
    bool quit_ = false;
    bool fullscreen_ = false;
    bool presentPending_ = false;
    bool drawn_ = false;
    bool paused_ = false;
    // Pointer state carried between frames.
    bool held_ = false;
    Vec2 position_{};
    bool deferredUp_ = false;  // a release in the same frame as its press goes to the next frame
    Vec2 deferredUpAt_{};
    SDL_FingerID finger_ = 0;
    bool fingerActive_ = false;
    Uint64 lastFrame_ = 0;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // kept while full screen
};

}  // namespace lumora
