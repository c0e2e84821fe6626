/*
 * Lays scripted input over the device's input. Callers queue frames, and Merge takes at most one
 * of them per call. The holding flag and the last position are kept outside the queue, so a press
 * stays down through idle frames and after the queue has run dry, until an Up frame or Clear ends
 * it.
 */
#include "platform/InputInjector.h"

#include <deque>

#include "platform/Camera.h"
#include "platform/EngineContext.h"

namespace lumora {

namespace {

struct InjectorState {
    std::deque<InputInjector::Frame> queue;
    bool holding = false;
    Vec2 position;
};

InjectorState& S() { return EngineContext::Current().Get<InjectorState>(EngineContext::Part::Injector); }

}  // namespace

InputInjector::Frame InputInjector::PointerFrame(Frame::Pointer kind, Vec2 canvas) {
    Frame f;
    f.pointer = kind;
    // Converted when the frame is made, so a later camera change does not move frames already
    // queued.
    f.screen = Camera::CanvasToScreen(canvas);
    return f;
}

void InputInjector::Push(const Frame& frame) { S().queue.push_back(frame); }

void InputInjector::PushIdle(int frames) {
    for (int i = 0; i < frames; ++i) S().queue.push_back(Frame{});
}

bool InputInjector::busy() { return !S().queue.empty(); }

bool InputInjector::holding() { return S().holding; }

void InputInjector::Clear() { S() = InjectorState{}; }

// Down, idle, Up come out as down with held, then held alone, then up with held false.
void InputInjector::Merge(InputState& input) {
    InjectorState& s = S();
    if (s.queue.empty() && !s.holding) return;
    Frame f;
    if (!s.queue.empty()) {
        f = std::move(s.queue.front());
        s.queue.pop_front();
    }
    using P = Frame::Pointer;
    if (s.holding || f.pointer != P::None) {
        // The injected pointer owns this frame: the device's pointer is overridden.
        input.pointerDown = input.pointerUp = false;
        input.pointerHeld = s.holding;
        input.pointerPosition = s.position;
    }
    switch (f.pointer) {
        case P::None: break;
        case P::Down:
            if (s.holding) break;  // already down: a second press without a release is dropped
            input.pointerDown = input.pointerHeld = true;
            input.pointerPosition = s.position = f.screen;
            s.holding = true;
            break;
        case P::Move:
            // A Move or Up with no press before it adds no press or release, yet the device's
            // pointer is still overridden for this frame.
            if (!s.holding) break;
            input.pointerPosition = s.position = f.screen;
            break;
        case P::Up:
            if (!s.holding) break;
            input.pointerUp = true;
            input.pointerHeld = false;
            input.pointerPosition = s.position = f.screen;
            s.holding = false;
            break;
    }
    if (f.back) input.keyDown[static_cast<int>(Key::Back)] = true;
    if (f.key != Key::Count) input.keyDown[static_cast<int>(f.key)] = true;
    // Appended, so letters typed on the device in the same frame are kept and come first.
    input.typedText += f.typed;
    if (f.pauseChanged) {
        input.pauseChanged = true;
        input.paused = f.paused;
    }
}

}  // namespace lumora
