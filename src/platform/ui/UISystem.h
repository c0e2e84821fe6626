#pragma once
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

class SceneObject;
struct DrawList;

// The UI passes of a frame over every active object of the active and persistent scenes.
class UISystem {
public:
    // Every object under the canvas point whose Graphic is a raycast target, top first (the
    // last drawn is on top). Objects inside a CanvasGroup with blocksRaycasts false, or outside
    // a RectMask's rectangle, are skipped.
    static std::vector<SceneObject*> HitTest(Vec2 canvasPoint);
    // Routes this frame's pointer to buttons (click on up over the same button) and scroll
    // views (a drag starts after the pointer moved 12 canvas units; the press then no longer
    // clicks). Called by the engine after the input step.
    static void ProcessPointer();
    // Layout groups, grids and content size fitters, children before parents for fitters.
    static void LayoutPass();
    // Draw commands of every active object, depth first in sibling order.
    static void BuildDrawList(DrawList& out);
    static void Reset();
};

}  // namespace lumora
