#pragma once
#include "platform/Camera.h"
#include "platform/Math2D.h"

namespace lumora {

class SceneObject;

// An object's rectangle and its mapping to canvas space. The UI passes compute each object's
// frame from its parent's in one step while they walk the tree, instead of recomposing the
// whole parent chain for every object (the same math as SceneObject's own conversions).
struct CanvasFrame {
    // canvas = origin + ex * x + ey * y for a point (x, y) of the object's local space.
    Vec2 origin{0, 0}, ex{1, 0}, ey{0, 1};
    Vec2 size{Camera::kCanvasWidth, Camera::kCanvasHeight};
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0;     // degrees, accumulated
    Vec2 lossyScale{1, 1};

    // The frame of an object below a parent frame (nullptr: a root on the canvas).
    static CanvasFrame Child(const CanvasFrame* parent, const SceneObject& o);
    // The frame of any object, composed through its parents.
    static CanvasFrame Of(const SceneObject& o);

    Vec2 ToCanvas(Vec2 local) const { return origin + ex * local.x + ey * local.y; }
    // Lower-left, upper-left, upper-right, lower-right.
    void Corners(Vec2 out[4]) const;
    Rect Bounds() const;  // axis-aligned, canvas units
    bool Contains(Vec2 canvasPoint) const;
    Vec2 Center() const;
};

}  // namespace lumora
