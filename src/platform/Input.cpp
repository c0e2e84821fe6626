#include "platform/Input.h"

namespace lumora {

namespace {
InputState& Frame() {
    static InputState state;
    return state;
}
}  // namespace

// One pointer: only button 0 exists.
bool Input::GetMouseButtonDown(int button) { return button == 0 && Frame().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && Frame().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Frame().pointerUp; }
Vec2 Input::mousePosition() { return Frame().pointerPosition; }
float Input::mouseScrollDelta() { return Frame().scrollWheel; }

namespace {
bool gCaptured[static_cast<int>(Key::Count)] = {};
bool ValidKey(Key key) { return static_cast<int>(key) >= 0 && static_cast<int>(key) < static_cast<int>(Key::Count); }
}  // namespace

bool Input::GetKeyDown(Key key) {
    return ValidKey(key) && !gCaptured[static_cast<int>(key)] && Frame().keyDown[static_cast<int>(key)];
}

void Input::SetKeyCaptured(Key key, bool captured) {
    if (ValidKey(key)) gCaptured[static_cast<int>(key)] = captured;
}

bool Input::IsKeyCaptured(Key key) { return ValidKey(key) && gCaptured[static_cast<int>(key)]; }

bool Input::GetCapturedKeyDown(Key key) { return ValidKey(key) && Frame().keyDown[static_cast<int>(key)]; }

const std::string& Input::inputString() { return Frame().typedText; }

void Input::SetFrame(const InputState& state) { Frame() = state; }

const InputState& Input::Current() { return Frame(); }

}  // namespace lumora
