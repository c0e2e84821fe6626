#pragma once
#include <string>

namespace lumora {

struct InputState;
struct DrawList;

// What the frame loop needs from a window (or from none).
class Backend {
public:
    virtual ~Backend() = default;
    // Fills this frame's input; returns the time step to advance (seconds).
    virtual float BeginFrame(InputState& input) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last drawn frame to a PNG file; false with a logged reason on failure.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual bool quitRequested() const = 0;
    virtual void SetFullscreen(bool /*on*/) {}
    // Hands text to the system to pass on: its clipboard, and where the system has a share
    // sheet (a phone's browser) that too. False when there is nowhere to put it.
    virtual bool ShareText(const std::string& /*text*/) { return false; }
    // False when nobody will look at the frames (a headless bot run): the draw pass is skipped.
    virtual bool drawsFrames() const { return true; }
};

}  // namespace lumora
