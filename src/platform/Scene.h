#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/SceneObject.h"

namespace lumora {

// A loaded scene: owns its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    SceneObject* CreateRoot(const std::string& name);
    // Root objects in order.
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // "Root/Child" path from the scene's roots; nullptr when absent.
    SceneObject* Find(const std::string& path) const;
    // First object of that name anywhere in the scene (depth first), nullptr when absent.
    SceneObject* FindByName(const std::string& name) const;

    // Engine internals.
    std::unique_ptr<SceneObject> DetachRoot(SceneObject* root);
    void AdoptRoot(std::unique_ptr<SceneObject> root, int index = -1);
    void RemoveDestroyed();  // frees objects marked by Destroy()

private:
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace lumora
