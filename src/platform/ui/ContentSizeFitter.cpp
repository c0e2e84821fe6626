/*
 * Measures the object through LayoutUtility and writes the size each constrained axis asks for
 * back to its rectangle.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/SceneObject.h"
#include "platform/ui/LayoutUtility.h"

namespace lumora {

void ContentSizeFitter::Apply() {
    if (!gameObject) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    Vec2 preferred, minimum;
    bool measured = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // Both sizes are taken once, before either axis is changed, and an object with no
        // constrained axis is not measured.
        if (!measured) {
            preferred = LayoutUtility::PreferredSize(*gameObject);
            minimum = LayoutUtility::MinSize(*gameObject);
            measured = true;
        }
        Vec2 s = modes[axis] == FitMode::PreferredSize ? preferred : minimum;
        LayoutUtility::SetSize(*gameObject, axis, axis == 0 ? s.x : s.y);
    }
}

}  // namespace lumora
