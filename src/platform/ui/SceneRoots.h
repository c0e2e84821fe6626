#pragma once
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"

namespace lumora {

// Calls fn with each root object of the active scene, then of the persistent one (once,
// when it is not also the active scene). The UI's hit test, layout, drawing and keyboard
// focus all walk the screen in this order.
template <class Fn>
void ForEachRoot(Fn fn) {
    Scene* active = SceneManager::GetActiveScene();
    if (active)
        for (auto& r : active->roots()) fn(r.get());
    if (Scene* keep = SceneManager::PersistentScene())
        if (keep != active)
            for (auto& r : keep->roots()) fn(r.get());
}

}  // namespace lumora
