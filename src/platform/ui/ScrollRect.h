#pragma once
#include <functional>

#include "platform/Behaviour.h"
#include "platform/Math2D.h"
#include "platform/ui/RectMask.h"

namespace lumora {

class SceneObject;

// A scroll view: drags its content inside its own rectangle (which clips the content), with
// inertia, elastic edges, the mouse wheel, and optional snapping to the nearest child of the
// content along the scroll axis.
class ScrollRect : public Behaviour {
public:
    ScrollRect() { uiKind = kUiScrollRect; }
    SceneObject* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept per second
    float elasticity = 0.1f;
    float scrollSensitivity = 60;     // canvas units per wheel step
    bool snapToChildren = false;
    float snapSpeed = 10;             // 1/seconds of the snap ease
    std::function<void(int)> onSnapped;  // index of the child snapped to

    Vec2 velocity{0, 0};
    bool dragging() const { return dragging_; }

    // 0..1 position along each axis (0 = left / bottom, 1 = right / top).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    // Moves the content so that the child is centred (at once, or eased when animate).
    void ScrollToChild(SceneObject* child, bool animate);
    void StopMovement() { velocity = {0, 0}; }

    // Engine: pointer events routed by the UI input pass.
    void OnBeginDrag(Vec2 canvasPoint);
    void OnDrag(Vec2 canvasPoint);
    void OnEndDrag(Vec2 canvasPoint);
    void OnScroll(float steps);
    void Update() override;

    // Below this speed (canvas units per second) a released list settles on a child.
    static constexpr float kSnapSpeed = 200;

    // Rectangles in canvas units (axis-aligned bounds).
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // Content child nearest to the view's centre along the scroll axes; nullptr without any.
    SceneObject* NearestChild() const;
    bool easing() const { return easing_; }

private:
    // Canvas-space shift that would bring the content (moved by `delta`) back inside the view.
    Vec2 Offset(Vec2 delta) const;
    Vec2 ToContentUnits(Vec2 canvas) const;
    Vec2 ToCanvasUnits(Vec2 contentUnits) const;
    Vec2 Mask(Vec2 v) const;
    Vec2 TargetFor(SceneObject* child) const;
    void StartEase(Vec2 target, int snapIndex);

    bool dragging_ = false;
    Vec2 dragStart_{}, contentStart_{}, lastPoint_{};
    bool easing_ = false;
    Vec2 easeTarget_{};
    Vec2 prevPosition_{};
    bool snapPending_ = false;
    int snapIndex_ = -1;
};

}  // namespace lumora
