#include "platform/ui/Button.h"

#include "platform/ui/UISystem.h"

namespace lumora {

void Button::Click() {
    if (!UISystem::IsInteractable(*this)) return;
    // A listener may add listeners or destroy the button's object (deferred): run a copy.
    auto listeners = onClick;
    for (auto& fn : listeners)
        if (fn) fn();
}

}  // namespace lumora
