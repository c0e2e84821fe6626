#pragma once
#include <deque>
#include <string>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/Math2D.h"
#include "platform/render/DrawList.h"

namespace lumora {

// No window: fixed 1/60 s frames, a scripted pointer, draws kept as data.
// Pointer positions given here are canvas units (origin at the canvas centre); the backend
// turns them into screen pixels of its virtual 1080 x 1920 screen.
class HeadlessBackend : public Backend {
public:
    static constexpr float kStep = 1.f / 60.f;
    HeadlessBackend();

    float BeginFrame(InputState& input) override;
    void Draw(const DrawList& list) override;
    bool SaveScreenshot(const std::string& path) override;  // writes the draw list as text
    bool quitRequested() const override { return false; }

    // Scripted input: applied to the next frame (each call queues one frame's worth).
    void PointerDown(Vec2 canvas);
    void PointerMove(Vec2 canvas);  // held at a new position
    void PointerUp(Vec2 canvas);
    void PressBack();
    void Type(const std::string& text);
    void Scroll(float steps);
    void SetPaused(bool paused);
    // Whether queued input is waiting for frames.
    bool hasQueuedInput() const { return !queue_.empty(); }

    const DrawList& lastDrawList() const { return last_; }

private:
    std::deque<InputState> queue_;
    InputState held_;  // pointer state carried between frames
    DrawList last_;
};

}  // namespace lumora
