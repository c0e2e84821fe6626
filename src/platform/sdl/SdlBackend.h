#pragma once
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace lumora {

// The desktop (and Android) window: the letterboxed canvas, input, frame pacing, screenshots.
// Frames are painted into a texture that keeps the last picture: a frame that draws exactly what
// the one before drew is neither painted nor presented again (an idle screen costs next to
// nothing), and a screenshot reads the last picture whenever it is taken. The picture is shown
// at the start of the next frame. Sprites are treated as fixed artwork: the same sprite pointer
// means the same look.
class SdlBackend : public Backend {
public:
    // Which of SDL's renderers draws: Auto takes the software one when OpenGL would run on a
    // software rasteriser (see internal/RendererChoice.h).
    enum class Renderer { Auto, Software, Accelerated };
    // "auto", "software" or "accelerated"; false for anything else.
    static bool ParseRenderer(const std::string& text, Renderer& out);
    struct Options {
        int width = 540;
        int height = 960;
        std::string title;
        bool fullscreen = false;
        Renderer renderer = Renderer::Auto;  // LUMORA_RENDERER when Auto
        // Hold each frame to 60 Hz. Off where the host paces the frames itself (a browser's
        // animation frames), which also never wait for events.
        bool paceFrames = true;
        // At rest (no input for a second) paint at most 25 times a second. Off for a run that
        // takes a screenshot: its picture must be the frame it is taken at.
        bool restRate = true;
        // Milliseconds a frame may spend painting new sprite pictures (negative: no limit). The
        // rest wait for later frames and are drawn from triangles meanwhile, so a scene's first
        // frame is not one long task. A frame that left some whole is followed by a whole one.
        double pictureBudgetMs = -1;
        // The smallest window the player can drag it to.
        int minWidth = 270;
        int minHeight = 480;
    };
    // nullptr with a one-line reason when no window can be opened (no display, no driver).
    static std::unique_ptr<SdlBackend> Create(const Options& options, std::string* error);
    ~SdlBackend() override;

    float BeginFrame(InputState& input) override;
    void SetNextWake(double seconds) override;
    void Draw(const DrawList& list) override;
    // Whether the window's back buffer keeps its pixels from one present to the next (a browser
    // canvas that preserves its drawing buffer): then frames repaint what changed straight into
    // it instead of into an offscreen picture copied over at each present.
    void SetBackBufferKept(bool kept);
    bool drawsThisFrame() const override;
    bool SaveScreenshot(const std::string& path) override;
    bool quitRequested() const override;
    void SetFullscreen(bool on) override;
    // SDL's clipboard (a desktop has no share sheet).
    bool ShareText(const std::string& text) override;
    bool fullscreen() const;
    // Pictures sent to the window so far; a screen where nothing changed sends none.
    int presents() const;
    // Pixels painted into the kept picture so far (a frame's changed regions, or all of it).
    long long paintedPixels() const;
    // The window's size when not full screen (window points), to remember between runs.
    void WindowedSize(int& width, int& height) const;

private:
    struct Impl;  // the window, its renderer and the input state, in SdlBackend.cpp
    SdlBackend();
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumora
