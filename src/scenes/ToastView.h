#pragma once

namespace lumora {

class SceneObject;
class Toast;

// The look of a scene's toast: a dark rounded strip low on the screen with one or two lines,
// taking no taps. Built as the parent's last child, hidden.
class ToastView {
public:
    static Toast* Build(SceneObject& parent);
};

}  // namespace lumora
