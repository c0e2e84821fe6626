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

bool Input::GetKeyDown(Key key) {
    const int k = static_cast<int>(key);
    return k >= 0 && k < static_cast<int>(Key::Count) && Frame().keyDown[k];
}

const std::string& Input::inputString() { return Frame().typedText; }

void Input::SetFrame(const InputState& state) { Frame() = state; }

const InputState& Input::Current() { return Frame(); }

}  // namespace lumora
