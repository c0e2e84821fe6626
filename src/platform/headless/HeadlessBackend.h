#pragma once
#include <deque>
#include <functional>
#include <string>

#include "platform/Backend.h"
#include "platform/Input.h"
#include "platform/Math2D.h"
#include "platform/render/DrawList.h"

namespace lumora {

// No window: fixed 1/60 s frames, a scripted pointer, draws kept as data.
// Pointer positions given here are canvas units (origin at the canvas centre); the backend
// turns them into screen pixels of its virtual screen: 1080 x 1920 unless Camera::SetScreenSize
// (and SetSafeAreaInsets) give it another shape.
class HeadlessBackend : public Backend {
public:
    static constexpr float kStep = 1.f / 60.f;
    HeadlessBackend();

    float BeginFrame(InputState& input) override;
    void Draw(const DrawList& list) override;
    // Paints the last draw list through the installed rasterizer; without one, writes the
    // draw list as text. True only when the file was written.
    bool SaveScreenshot(const std::string& path) override;

    // Paints a draw list of the given canvas size into a PNG file; true when written.
    using Rasterizer = std::function<bool(const DrawList&, int width, int height, const std::string& pngPath)>;
    static void SetRasterizer(Rasterizer rasterizer);  // nullptr: text screenshots
    // The draw list as text, one command per line (text screenshots and test messages).
    static std::string Describe(const DrawList& list);
    bool quitRequested() const override { return false; }
    // A run that never takes a screenshot need not build draw lists at all.
    void SetDrawsFrames(bool on) { drawsFrames_ = on; }
    bool drawsFrames() const override { return drawsFrames_; }
    // The clipboard of a run with no system: tests read what was shared.
    bool ShareText(const std::string& text) override {
        sharedText_ = text;
        return true;
    }
    const std::string& sharedText() const { return sharedText_; }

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

    // The list given to the last Draw. It is not copied (a frame's list is large): the caller
    // keeps it alive, as the engine does with its own list.
    const DrawList& lastDrawList() const { return shown_ ? *shown_ : last_; }

private:
    // One queued frame of input; the pointer's held state and position carry over between
    // frames unless the event changes them.
    struct Event {
        enum class Type { Down, Move, Up, Back, Type, Scroll, Pause } type;
        Vec2 canvas;
        std::string text;
        float steps = 0;
        bool paused = false;
    };
    std::deque<Event> queue_;
    InputState held_;  // pointer state carried between frames
    DrawList last_;  // empty until the first Draw
    const DrawList* shown_ = nullptr;
    bool drawsFrames_ = true;
    std::string sharedText_;
};

}  // namespace lumora
