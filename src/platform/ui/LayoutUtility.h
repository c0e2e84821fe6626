#pragma once
#include "platform/Math2D.h"

namespace lumora {

class SceneObject;

struct LayoutSizes {
    Vec2 min, preferred;
};

// Sizes the layout pass asks of an object: what its own layout group, grid, text or
// LayoutElement wants, falling back to its current rectangle.
class LayoutUtility {
public:
    static Vec2 PreferredSize(const SceneObject& obj);
    static Vec2 MinSize(const SceneObject& obj);
    // Both at once: a nested group walks its children once instead of once per question.
    static LayoutSizes Sizes(const SceneObject& obj);
    // The same for a caller that knows the object's own size (its parent's layout group).
    static LayoutSizes Sizes(const SceneObject& obj, Vec2 ownSize);
    // Size of the parent rectangle (the canvas for a root).
    static Vec2 ParentSize(const SceneObject& obj);
    // Sets the rectangle's size on one axis (0 = x, 1 = y), keeping the pivot in place.
    static void SetSize(SceneObject& obj, int axis, float size);
    // Places a child's rectangle at `inset` from its parent's left (axis 0) or top (axis 1)
    // edge with the given size, anchoring it to that edge.
    static void SetInsetAndSize(SceneObject& child, int axis, float inset, float size);
};

}  // namespace lumora
