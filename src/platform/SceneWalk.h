#pragma once
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"

namespace lumora {

// Visits every object of the active scene and then of the persistent one, depth first in
// sibling order. With activeOnly, inactive objects and everything below them are skipped.
// The visitor must not add or remove objects: collect first, act afterwards.
template <class Fn>
void WalkObject(SceneObject& o, bool activeOnly, Fn& fn) {
    if (activeOnly && !o.activeSelf()) return;
    fn(o);
    for (auto& c : o.children()) WalkObject(*c, activeOnly, fn);
}

template <class Fn>
void WalkScenes(bool activeOnly, Fn&& fn) {
    Scene* active = SceneManager::GetActiveScene();
    if (active)
        for (auto& r : active->roots()) WalkObject(*r, activeOnly, fn);
    Scene* keep = SceneManager::PersistentScene();
    if (keep && keep != active)
        for (auto& r : keep->roots()) WalkObject(*r, activeOnly, fn);
}

// Every component of the given engine kinds (Component::Kind bits), in scene order.
template <class T>
void CollectComponents(unsigned char kinds, bool activeOnly, std::vector<T*>& out) {
    out.clear();
    WalkScenes(activeOnly, [&](SceneObject& o) {
        for (auto& c : o.components())
            if (c->engineKind & kinds) out.push_back(static_cast<T*>(c.get()));
    });
}

}  // namespace lumora
