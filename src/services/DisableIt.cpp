/*
 * Hides its object on an animation's event and switches on what follows in the chain.
 */
#include "services/DisableIt.h"

#include "platform/SceneObject.h"

namespace lumora {

void DisableIt::Awake() { RegisterEvent("Disable", [this] { Disable(); }); }

void DisableIt::Disable() {
    gameObject->SetActive(false);
    if (nextObjectToEnable) nextObjectToEnable->SetActive(true);
    if (index != 1 && first && NextParent) NextParent->SetActive(true);
    // The last step also hides the parent and always moves on to NextParent, if set.
    if (last) {
        if (SceneObject* p = gameObject->parent()) p->SetActive(false);
        if (NextParent) NextParent->SetActive(true);
    }
}

}  // namespace lumora
