#pragma once
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

class Button;
class SceneObject;
struct DrawList;

// The UI passes of a frame over every active object of the active and persistent scenes.
class UISystem {
public:
    // Every object under the canvas point whose Graphic is a raycast target, top first (the
    // last drawn is on top). Objects inside a CanvasGroup with blocksRaycasts false or fainter
    // than its hitsFromAlpha, or outside
    // the rectangle of a RectMask or ScrollRect above them, are skipped. A CanvasGroup with
    // interactable false still takes hits; it only keeps its buttons from clicking.
    static std::vector<SceneObject*> HitTest(Vec2 canvasPoint);
    // The same for a screen point (pixels, origin lower-left).
    static std::vector<SceneObject*> HitTestScreen(Vec2 screenPoint);
    // Routes this frame's pointer to buttons (click on up over the same button) and scroll
    // views (a drag starts after the pointer moved 12 canvas units; the press then no longer
    // clicks; of nested scroll views the nearest one scrolling along the drag takes it) and
    // the wheel to the scroll view under the pointer. Called by the engine after the input step.
    // A press that finds no button on a CanvasGroup still settling (a pop-up rising: its button
    // is on its way to the point) waits, up to kSettleWait seconds of game time, and is routed
    // with its release once the group is placed; a drag there is dropped.
    static void ProcessPointer();
    static constexpr float kSettleWait = 1.5f;
    // Layout groups, grids and content size fitters, children before parents for fitters.
    static void LayoutPass();
    // Lays out one subtree now (nullptr: everything), for code that reads sizes mid-frame.
    static void ForceRebuildLayout(SceneObject* root = nullptr);
    // Replaces the list's commands with those of every active object, depth first in sibling
    // order, the active scene first and the persistent scene on top. Clips are the
    // intersection of every RectMask and ScrollRect above; a pressed button's subtree is drawn
    // at 95%.
    static void BuildDrawList(DrawList& out);
    static void Reset();

    // A press would reach it: enabled, interactable, its object active and no CanvasGroup
    // above it with interactable off.
    static bool IsInteractable(const Button& button);
    // Drag distance (canvas units) after which a press becomes a scroll.
    static constexpr float kDragThreshold = 12;
};

}  // namespace lumora
