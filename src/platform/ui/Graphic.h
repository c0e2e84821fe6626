#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

struct CanvasFrame;
struct DrawList;

// A UI component that draws inside its object's rectangle and can catch the pointer.
class Graphic : public Component {
public:
    Graphic() { uiKind = kUiGraphic; }
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;  // takes part in hit testing
    // Appends its draw commands: colour alpha times the group alpha, clipped to `clip`
    // (w == 0: no clip).
    void Draw(DrawList& out, float groupAlpha, const struct Rect& clip) const;
    // The same with the object's frame already known (the draw pass walks the tree with it).
    virtual void DrawIn(DrawList& out, float groupAlpha, const Rect& clip, const CanvasFrame& frame) const = 0;
};

}  // namespace lumora
