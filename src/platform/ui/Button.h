#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace lumora {

// Clicked when the pointer goes down and up again over the same button (the object's Graphic
// must be the top hit). A pressed button is drawn slightly smaller.
class Button : public Component {
public:
    Button() { uiKind = kUiButton; }
    bool interactable = true;
    std::vector<std::function<void()>> onClick;
    void AddListener(std::function<void()> fn) { onClick.push_back(std::move(fn)); }
    void Click();  // runs every listener, as a press would (tests and keyboard)
    bool pressed = false;  // engine: the pointer is down on it
    // What Enter or Space press where no button has the keyboard focus: the reachable button
    // with the highest mark (0: not a main action).
    int mainAction = 0;
};

}  // namespace lumora
