#include "platform/Input.h"

#include "platform/EngineContext.h"

namespace lumora {

namespace {
struct InputFrame {
    InputState frame;
    bool captured[static_cast<int>(Key::Count)] = {};
};

InputFrame& Part() { return EngineContext::Current().Get<InputFrame>(EngineContext::Part::Input); }
InputState& Frame() { return Part().frame; }
bool* Captured() { return Part().captured; }
}  // namespace

// One pointer: only button 0 exists.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Frame().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && Frame().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Frame().pointerUp; }
Vec2 Input::mousePosition() { return Frame().pointerPosition; }
float Input::mouseScrollDelta() { return Frame().scrollWheel; }

namespace {
// Refuses Key::Count too, which would index one past the end of the arrays.
bool ValidKey(Key key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < static_cast<int>(Key::Count); }
}  // namespace

bool Input::GetKeyDown(Key key) {
    return ValidKey(key) && !Captured()[static_cast<int>(key)] && Frame().keyDown[static_cast<int>(key)];
}

void Input::UseKey(Key key) {
    if (ValidKey(key)) Frame().keyDown[static_cast<int>(key)] = false;
}

void Input::SetKeyCaptured(Key key, bool captured) {
    if (ValidKey(key)) Captured()[static_cast<int>(key)] = captured;
}

bool Input::IsKeyCaptured(Key key) { return ValidKey(key) && Captured()[static_cast<int>(key)]; }

// Does not look at the capture flag, so it answers for any valid key, captured or not.
bool Input::GetCapturedKeyDown(Key key) { return ValidKey(key) && Frame().keyDown[static_cast<int>(key)]; }

const std::string& Input::inputString() { return Frame().typedText; }

void Input::SetFrame(const InputState& state) { Frame() = state; }

const InputState& Input::Current() { return Frame(); }

}  // namespace lumora
