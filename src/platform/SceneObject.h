#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

class Scene;

// One node of a scene: a named object with a 2D UI transform, components and ordered children.
// Positions are canvas units (1080 x 1920 reference canvas, origin at the canvas centre,
// y up); one world unit is 192 canvas units (see Camera).
class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // --- rectangle transform: anchors, pivot and offsets place the object in its parent ---
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};  // pivot relative to the anchor reference point
    Vec2 sizeDelta{100, 100};     // size beyond the anchors' span
    // Anchors refer to the parent's rectangle less the screen's safe-area insets (a notch, a
    // system bar): over a parent that covers the canvas, to the safe area.
    bool anchorToSafeArea = false;
    Vec2 localScale{1, 1};
    float localRotation = 0;      // degrees, counter-clockwise about the view axis

    // Size of this rectangle after anchors (parent's size * anchor span + sizeDelta).
    Vec2 RectSize() const;
    // The same, given the parent's size (anything for a root): for a caller that worked the
    // parent's out already.
    Vec2 RectSizeIn(Vec2 parentSize) const;
    // Pivot position in the parent's local space (the parent's pivot is its origin).
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 p);  // adjusts anchoredPosition
    // Pivot position in canvas space (composed through every parent).
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 p);
    // Pivot position in world units (canvas / 192).
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    // Accumulated scale and rotation through the parents.
    Vec2 LossyScale() const;
    float CanvasRotation() const;
    // Maps a point of this object's local space (origin at its pivot) to canvas space and back.
    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvas) const;
    // The four corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    void CanvasCorners(Vec2 out[4]) const;
    // Lower-left and upper-right offsets of the rectangle from its anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
    // Stretch over the parent: anchors 0..1, both offsets zero.
    void StretchToParent();

    // --- activity ---
    bool activeSelf() const { return active_; }
    // Asked for every component by every pass: the answer kept since the last structure
    // change is returned without a call.
    bool activeInHierarchy() const {
        return activeCheckedAt_ == structureVersion ? activeCached_ : ActiveInHierarchyNow();
    }
    void SetActive(bool on);

    // --- hierarchy ---
    SceneObject* parent() const { return parent_; }
    // The top of this object's tree (itself when it has no parent).
    SceneObject* root() {
        SceneObject* top = this;
        while (top->parent_) top = top->parent_;
        return top;
    }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int i) const;  // nullptr when out of range
    // Path of child names separated by '/', searched below this object; nullptr when absent.
    SceneObject* Find(const std::string& path) const;
    // Depth-first search by name below this object (not this object itself).
    SceneObject* FindDeep(const std::string& name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Creates a new, empty child as the last sibling.
    SceneObject* AddChild(const std::string& name);
    // Moves this object under a new parent (nullptr: scene root of the same scene), last sibling.
    // The local rectangle fields are kept unless keepCanvasPosition asks to keep the pivot's
    // canvas position instead.
    void SetParent(SceneObject* newParent, bool keepCanvasPosition = false);
    // Whether this object is `other` or lies below it.
    bool IsChildOf(const SceneObject* other) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    Scene* scene() const { return scene_; }
    std::string Path() const;  // "Root/Child/Grandchild", for messages

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf())
                if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = true) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marks for destruction at the end of the frame (with its children).
    void Destroy();
    bool destroyed() const { return destroyed_; }

    // Engine internals.
    // Moves whenever objects, their order, their components or their active flags change:
    // frame passes reuse what they collected while it stays put.
    // Process-wide, so a cache never mistakes another context's scenes for the ones it saw.
    static inline std::uint64_t structureVersion = 0;
    void AttachComponent(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* s);
    std::unique_ptr<SceneObject> DetachChild(SceneObject* child);
    void AdoptChild(std::unique_ptr<SceneObject> child, int index = -1);

private:
    friend class Scene;
    bool ActiveInHierarchyNow() const;
    bool active_ = true;
    bool destroyed_ = false;
    // activeInHierarchy() as of structureVersion activeCheckedAt_: every pass asks it for every
    // component, and the answer changes only with the structure.
    mutable bool activeCached_ = false;
    mutable std::uint64_t activeCheckedAt_ = ~std::uint64_t{0};
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A function that builds an object tree under the given (new, empty) root object.
using Template = std::function<void(SceneObject& root)>;

// Builds a new object from a template as the parent's last child (parent nullptr: a scene root
// of the active scene). Awake of every behaviour created inside runs before this returns.
SceneObject* Instantiate(const Template& tmpl, SceneObject* parent, const std::string& name = "Clone");

}  // namespace lumora
