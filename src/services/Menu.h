#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

class Animator;

// A full-screen menu or a pop-up panel. Its open state lives on the animator's "IsOpen"
// parameter, so the opening and closing animations always agree with it.
class Menu : public Behaviour {
public:
    static constexpr const char* kIsOpen = "IsOpen";

    Animator* _animtor = nullptr;

    // Creation: takes the object's animator and stretches the panel over its parent.
    void Awake() override;

    bool IsOpen() const;
    void IsOpen(bool value);

    // Hides the panel's own object.
    void ResetObject();
    // Hides the scene object of that name when it is shown.
    void DisableObject(const std::string& gameObjectName);

private:
    bool openWithoutAnimator_ = false;  // a panel without an animator still answers IsOpen
};

}  // namespace lumora
