#pragma once
#include <string>

#include "platform/Input.h"
#include "platform/Math2D.h"

namespace lumora {

// Input made by code (the autoplayer, a scripted demo) rather than by a device. Each pushed
// frame is merged into one frame of the backend's input, in order. While the injector holds the
// pointer (from its Down to its Up) the device pointer is ignored, so a mouse resting on the
// window cannot break a scripted swipe.
class InputInjector {
public:
    struct Frame {
        enum class Pointer { None, Down, Move, Up };
        Pointer pointer = Pointer::None;
        Vec2 screen;        // pixels, origin lower-left, as the backends report them
        bool back = false;  // the back key went down
        Key key = Key::Count;  // another key that went down (Count: none)
        std::string typed;
        bool pauseChanged = false;
        bool paused = false;
    };

    // A pointer frame at a canvas point.
    static Frame PointerFrame(Frame::Pointer kind, Vec2 canvas);
    static void Push(const Frame& frame);
    // A frame with no input of its own (pacing a demo); the held pointer stays where it is.
    static void PushIdle(int frames = 1);
    static bool busy();     // frames are still queued
    static bool holding();  // the injected pointer is down
    static void Clear();    // drops queued frames and lets go of the pointer

    // Called by the engine right after the backend filled the frame's input.
    static void Merge(InputState& input);
};

}  // namespace lumora
