#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"

namespace lumora {

class SdlBackend;

// The game in a browser page: the SDL window drawn into the page's canvas (which the page sizes
// to fill the window; the game letterboxes itself inside it at the screen's pixel density),
// with frames paced by the browser's animation frames.
class WebBackend : public Backend {
public:
    // nullptr with a one-line reason when the canvas cannot be drawn into.
    static std::unique_ptr<WebBackend> Create(std::string* error);
    ~WebBackend() override;

    float BeginFrame(InputState& input) override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;
    // A page is closed by the browser, never from inside.
    bool quitRequested() const override { return false; }
    // Frames between two paints of a screen at rest build no draw list, as in a window.
    bool drawsThisFrame() const override;
    // The page's clipboard, and on a touch screen the browser's share sheet as well.
    bool ShareText(const std::string& text) override;
    // The saves live in IndexedDB, written a moment after each commit (WebStorage).
    bool savesInFlight() const override;
    SaveKeeping saveKeeping() const override;
    void AskToKeepSaves() override;

    // Called the moment the page is hidden (true) or shown again (false). No frame runs while
    // it is hidden, so whatever must happen then cannot wait for one.
    std::function<void(bool hidden)> onHidden;

private:
    WebBackend() = default;
    std::unique_ptr<SdlBackend> window_;
};

}  // namespace lumora
