#pragma once

namespace lumora {

class SceneObject;

// Anything attached to a scene object. The object owns its components.
class Component {
public:
    virtual ~Component() = default;
    SceneObject* gameObject = nullptr;
    bool enabled = true;
    // Enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
};

}  // namespace lumora
