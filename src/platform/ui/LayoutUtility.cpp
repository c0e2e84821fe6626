#include "platform/ui/LayoutUtility.h"

#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiComponents.h"

namespace lumora {

namespace {
// Returns a reference so that SetSize() can assign to the chosen axis.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

Vec2 LayoutUtility::PreferredSize(const SceneObject& obj) { return Sizes(obj).preferred; }

Vec2 LayoutUtility::MinSize(const SceneObject& obj) { return Sizes(obj).min; }

LayoutSizes LayoutUtility::Sizes(const SceneObject& obj) { return Sizes(obj, obj.RectSize()); }

LayoutSizes LayoutUtility::Sizes(const SceneObject& obj, Vec2 ownSize) {
    LayoutSizes s{{0, 0}, ownSize};
    if (auto* g = EnabledUi<LayoutGroup>(obj)) {
        s = g->SizesAt(ownSize);
    } else if (auto* grid = EnabledUi<GridLayoutGroup>(obj)) {
        s.preferred = grid->PreferredSize();
        s.min = s.preferred;
    } else if (auto* t = EnabledUi<Text>(obj)) {
        s.preferred = t->PreferredSize();
    }
    if (auto* le = EnabledUi<LayoutElement>(obj)) {
        if (le->preferredWidth >= 0) s.preferred.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.preferred.y = le->preferredHeight;
        if (le->minWidth >= 0) s.min.x = le->minWidth;
        if (le->minHeight >= 0) s.min.y = le->minHeight;
    }
    return s;
}

Vec2 LayoutUtility::ParentSize(const SceneObject& obj) {
    if (obj.parent()) return obj.parent()->RectSize();
    return Camera::CanvasSize();
}

void LayoutUtility::SetSize(SceneObject& obj, int axis, float size) {
    Vec2 parent = ParentSize(obj);
    Vec2 span = obj.anchorMax - obj.anchorMin;
    // Solves size = parent * span + sizeDelta: in a parent 400 wide with anchors 0 to 0.5, a size
    // of 250 needs a sizeDelta of 50.
    At(obj.sizeDelta, axis) = size - At(parent, axis) * At(span, axis);
}

void LayoutUtility::SetInsetAndSize(SceneObject& child, int axis, float inset, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        // anchoredPosition places the pivot, not the edge: inset 10, size 100 and pivot 0.5 give
        // 60.
        child.anchoredPosition.x = inset + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        // y grows upwards from the top anchor, so the offset is negative and uses the pivot's
        // distance from the top: inset 10, size 40 and pivot 1 give -10.
        child.anchoredPosition.y = -(inset + size * (1 - child.pivot.y));
    }
}

}  // namespace lumora
