/*
 * Keeps a scene's root objects in an ordered list that owns them, finds objects by path or by
 * name, and frees those marked as destroyed. Roots enter through AdoptRoot and leave through
 * DetachRoot, and both raise SceneObject::structureVersion to record the change. RemoveDestroyed
 * sweeps the roots and, through a helper, the children of those that stay.
 */
#include "platform/Scene.h"

#include <algorithm>

namespace lumora {

SceneObject* Scene::CreateRoot(const std::string& name) {
    auto root = std::make_unique<SceneObject>(name);
    // Taken before the move, which empties root; the object itself stays where it is, owned by the
    // scene.
    SceneObject* raw = root.get();
    AdoptRoot(std::move(root));
    return raw;
}

SceneObject* Scene::Find(const std::string& path) const {
    if (path.empty()) return nullptr;
    // "A/B/C" looks for roots named "A" and asks each for "B/C".
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r.get();
        // Later roots of the same name may hold the rest of the path.
        if (SceneObject* f = r->Find(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

SceneObject* Scene::FindByName(const std::string& name) const {
    for (auto& r : roots_) {
        // A match below an earlier root wins over a later root of that name.
        if (r->name == name) return r.get();
        if (SceneObject* f = r->FindDeep(name)) return f;
    }
    return nullptr;
}

// Ownership passes to the caller; an object that is not a root here gives null.
std::unique_ptr<SceneObject> Scene::DetachRoot(SceneObject* root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    roots_.erase(it);
    ++SceneObject::structureVersion;
    return out;
}

// With 3 roots, index 1 inserts before the second, while -1 or 3 appends. The root must not be
// null.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root, int index) {
    root->parent_ = nullptr;
    root->SetSceneRecursive(this);
    if (index < 0 || index >= static_cast<int>(roots_.size())) roots_.push_back(std::move(root));
    else roots_.insert(roots_.begin() + index, std::move(root));
    ++SceneObject::structureVersion;
}

namespace {
// Walking backwards keeps the indices still to be visited valid when a child is taken out.
void RemoveDestroyedChildren(SceneObject& o) {
    // Detach first, then free: a dying behaviour's destructor must not see a half-erased list.
    for (int i = o.childCount() - 1; i >= 0; --i) {
        SceneObject* c = o.GetChild(i);
        if (c->destroyed()) {
            std::unique_ptr<SceneObject> dead = o.DetachChild(c);
            dead.reset();
        } else {
            RemoveDestroyedChildren(*c);
        }
    }
}
}  // namespace

void Scene::RemoveDestroyed() {
    for (int i = static_cast<int>(roots_.size()) - 1; i >= 0; --i) {
        // Freeing a root runs destructors that may remove further roots, so i can lie past the end
        // by now.
        if (i >= static_cast<int>(roots_.size())) continue;
        SceneObject* r = roots_[static_cast<size_t>(i)].get();
        if (r->destroyed()) {
            std::unique_ptr<SceneObject> dead = DetachRoot(r);
            dead.reset();
        } else {
            RemoveDestroyedChildren(*r);
        }
    }
}

}  // namespace lumora
