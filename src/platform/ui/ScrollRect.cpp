/*
 * Scrolls a content object inside a view by moving its anchoredPosition. The drag and wheel
 * handlers set the position and flags, and Update() then does one thing per frame: it tracks
 * velocity during a drag, eases towards a target, or lets the content coast and spring back from
 * its edges. Coasting can end in a snap, which starts an ease to the nearest child. Edges and
 * distances are measured in canvas units and converted to the units of the content's parent before
 * they are applied.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace lumora {

namespace {
Rect Bounds(const SceneObject& obj) {
    Vec2 c[4];
    obj.CanvasCorners(c);
    return Rect::Around(c);
}

// How far an over-dragged list follows the finger past its edge.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretch < 0 ? -1.f : 1.f;
    // Grows with the overshoot but stays below viewSize: 100 past the edge of a 100 view gives (1
    // - 1 / 1.55) * 100, about 35.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}
}  // namespace

Rect ScrollRect::ViewBounds() const { return gameObject ? Bounds(*gameObject) : Rect{}; }
Rect ScrollRect::ContentBounds() const { return content ? Bounds(*content) : Rect{}; }

Vec2 ScrollRect::Mask(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

// anchoredPosition is in the parent's units: under a parent scale of 2, 10 canvas units become 5.
// A zero scale gives 0 instead of a division by zero.
Vec2 ScrollRect::ToContentUnits(Vec2 canvas) const {
    Vec2 s = content && content->parent() ? content->parent()->LossyScale() : Vec2{1, 1};
    return {s.x != 0 ? canvas.x / s.x : 0, s.y != 0 ? canvas.y / s.y : 0};
}

Vec2 ScrollRect::ToCanvasUnits(Vec2 units) const {
    Vec2 s = content && content->parent() ? content->parent()->LossyScale() : Vec2{1, 1};
    return {units.x * s.x, units.y * s.y};
}

// Returns the canvas shift that would bring the content back to its limits after a move by
// `delta`; zero means it is within them.
Vec2 ScrollRect::Offset(Vec2 delta) const {
    if (!content || !gameObject) return {};
    Rect v = ViewBounds(), c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    Vec2 off{0, 0};
    const float vMin[2] = {v.x, v.y}, vSize[2] = {v.w, v.h};
    const float cMin0[2] = {c.x, c.y}, cSize[2] = {c.w, c.h};
    const float pivot[2] = {content->pivot.x, content->pivot.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float cMin = cMin0[axis], cMax = cMin0[axis] + cSize[axis];
        // Content smaller than the view rests where its pivot puts it (a top-pivoted list at the top).
        if (cSize[axis] < vSize[axis]) {
            // Stretches the range to the view's size around the pivot, which leaves one resting
            // place. With content 60 high, a view of 100 and pivot 1, cMin drops by 40 and cMax
            // stays.
            float extra = vSize[axis] - cSize[axis];
            cMin -= extra * pivot[axis];
            cMax += extra * (1 - pivot[axis]);
        }
        float o = 0;
        // For a view from 0 to 100, content from 20 to 220 gives -20, and content from -150 to 50
        // gives 50.
        if (cMin > vMin[axis]) o = vMin[axis] - cMin;
        else if (cMax < vMin[axis] + vSize[axis]) o = vMin[axis] + vSize[axis] - cMax;
        (axis == 0 ? off.x : off.y) = o;
    }
    return off;
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 0};
    Rect v = ViewBounds(), c = ContentBounds();
    auto along = [](float vMin, float vSize, float cMin, float cSize) {
        // Content that fits has no range to divide by, so it reports one end or the other.
        // Otherwise a view at 0 of size 100 over content at -50 of size 300 gives 50 / 200 = 0.25.
        if (cSize <= vSize) return vMin > cMin ? 1.f : 0.f;
        return (vMin - cMin) / (cSize - vSize);
    };
    return {along(v.x, v.w, c.x, c.w), along(v.y, v.h, c.y, c.h)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    if (!content) return;
    Rect v = ViewBounds(), c = ContentBounds();
    Vec2 shift{0, 0};
    // Solves normalizedPosition() for the content's start. A disabled axis, or one whose content
    // fits, does not move.
    if (horizontal && c.w > v.w) shift.x = (v.x - p.x * (c.w - v.w)) - c.x;
    if (vertical && c.h > v.h) shift.y = (v.y - p.y * (c.h - v.h)) - c.y;
    content->anchoredPosition += ToContentUnits(shift);
    velocity = {0, 0};
    easing_ = false;
}

// Callers check `content` and `child` first, as both are dereferenced here.
Vec2 ScrollRect::TargetFor(SceneObject* child) const {
    Vec2 delta = Mask(ViewBounds().Center() - Bounds(*child).Center());
    // Never past the edges: a centred first or last child would leave blank space.
    delta += Offset(delta);
    return content->anchoredPosition + ToContentUnits(delta);
}

SceneObject* ScrollRect::NearestChild() const {
    if (!content) return nullptr;
    Vec2 centre = ViewBounds().Center();
    SceneObject* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (auto& ch : content->children()) {
        if (!ch->activeSelf() || ch->destroyed()) continue;
        Vec2 d = Mask(Bounds(*ch).Center() - centre);
        float dist = d.Length();
        // Strictly less, so the earlier sibling wins a tie.
        if (dist < bestDist) {
            bestDist = dist;
            best = ch.get();
        }
    }
    return best;
}

void ScrollRect::StartEase(Vec2 target, int snapIndex) {
    easing_ = true;
    easeTarget_ = target;
    snapIndex_ = snapIndex;
    velocity = {0, 0};
}

void ScrollRect::ScrollToChild(SceneObject* child, bool animate) {
    if (!content || !child) return;
    Vec2 target = TargetFor(child);
    // Only a direct child has an index to report; a deeper descendant is scrolled to without
    // calling onSnapped.
    int index = child->parent() == content ? child->GetSiblingIndex() : -1;
    snapPending_ = false;
    if (animate) {
        StartEase(target, index);
        return;
    }
    content->anchoredPosition = target;
    prevPosition_ = target;
    velocity = {0, 0};
    easing_ = false;
    // Runs last, so a listener that starts another scroll does not have its state overwritten.
    if (index >= 0 && onSnapped) onSnapped(index);
}

void ScrollRect::OnBeginDrag(Vec2 canvasPoint) {
    if (!content) return;
    dragging_ = true;
    dragStart_ = lastPoint_ = canvasPoint;
    contentStart_ = prevPosition_ = content->anchoredPosition;
    velocity = {0, 0};
    easing_ = false;
    snapPending_ = false;
}

void ScrollRect::OnDrag(Vec2 canvasPoint) {
    if (!dragging_ || !content) return;
    lastPoint_ = canvasPoint;
    // Measured from where the drag began, so the edge resistance of earlier moves does not add up.
    Vec2 target = contentStart_ + ToContentUnits(Mask(canvasPoint - dragStart_));
    // Past an edge the list follows the finger less and less.
    Vec2 off = Offset(ToCanvasUnits(target - content->anchoredPosition));
    Rect v = ViewBounds();
    // `off` alone would cancel the whole overshoot, so the rubber share is kept: an off of -100 in
    // a 100 view pulls back about 65 and leaves the list about 35 past the edge.
    Vec2 pull{off.x != 0 ? off.x - RubberDelta(off.x, v.w) : 0, off.y != 0 ? off.y - RubberDelta(off.y, v.h) : 0};
    content->anchoredPosition = target + ToContentUnits(pull);
}

void ScrollRect::OnEndDrag(Vec2 canvasPoint) {
    if (!dragging_) return;
    // Must come before dragging_ is cleared, because OnDrag() ignores points outside a drag.
    OnDrag(canvasPoint);
    dragging_ = false;
    if (!inertia) velocity = {0, 0};
    snapPending_ = snapToChildren;
}

void ScrollRect::OnScroll(float steps) {
    if (!content || dragging_) return;
    easing_ = false;
    // The vertical axis takes the wheel when both are enabled. Positive steps move the content
    // down and reveal what lies above.
    Vec2 d = vertical ? Vec2{0, -steps * scrollSensitivity} : Vec2{steps * scrollSensitivity, 0};
    d = Mask(d);
    // The wheel never pulls past an edge.
    d += Offset(d);
    content->anchoredPosition += ToContentUnits(d);
    prevPosition_ = content->anchoredPosition;
    velocity = {0, 0};
    snapPending_ = snapToChildren;
}

void ScrollRect::Update() {
    if (!content) return;
    const float dt = Engine::deltaTime();
    // A zero step would divide by zero in the drag velocity below.
    if (dt <= 0) return;
    Vec2 pos = content->anchoredPosition;

    if (dragging_) {
        Vec2 frameVelocity = (pos - prevPosition_) / dt;
        // Blends over several frames so that one uneven frame does not decide the fling: at dt
        // 0.02 the velocity moves 20% of the way. The cap at 1 prevents overshooting on long
        // frames.
        velocity = Vec2::Lerp(velocity, frameVelocity, std::min(dt * 10, 1.f));
        prevPosition_ = pos;
        return;
    }

    if (easing_) {
        // The exponential makes the ease independent of frame rate: two half steps cover the same
        // distance as one full step.
        Vec2 next = Vec2::Lerp(pos, easeTarget_, 1 - std::exp(-snapSpeed * dt));
        // The ease only ever approaches its target, so the last half unit is jumped.
        bool arrived = Vec2::Distance(next, easeTarget_) < 0.5f;
        content->anchoredPosition = arrived ? easeTarget_ : next;
        prevPosition_ = content->anchoredPosition;
        if (arrived) {
            // Cleared before the callback, so a listener can start a new ease from inside it.
            easing_ = false;
            int index = snapIndex_;
            snapIndex_ = -1;
            if (index >= 0 && onSnapped) onSnapped(index);
        }
        return;
    }

    Vec2 off = ToContentUnits(Offset({0, 0}));
    // The floor on elasticity avoids dividing by zero. Elasticity 0.1 and dt 0.02 give 1 -
    // exp(-0.4), about a third of the way back per frame.
    const float pull = 1 - std::exp(-dt * 2 / std::max(elasticity, 0.01f));
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity.x, &velocity.y};
    const float o[2] = {off.x, off.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) {
            *v[axis] = 0;
            continue;
        }
        if (o[axis] != 0) {
            // Elastic edge: ease back inside.
            *p[axis] += std::fabs(o[axis]) < 0.5f ? o[axis] : o[axis] * pull;
            *v[axis] = 0;
        } else if (inertia) {
            *v[axis] *= std::pow(decelerationRate, dt);
            // Decay alone never reaches zero, so a crawl below 1 unit per second is stopped.
            if (std::fabs(*v[axis]) < 1) *v[axis] = 0;
            *p[axis] += *v[axis] * dt;
        } else {
            *v[axis] = 0;
        }
    }
    content->anchoredPosition = pos;
    prevPosition_ = pos;

    // A snap waits until the fling has slowed down; the ease it starts moves the content from the
    // next frame on.
    if (snapPending_ && velocity.Length() < kSnapSpeed) {
        snapPending_ = false;
        if (SceneObject* child = NearestChild()) StartEase(TargetFor(child), child->GetSiblingIndex());
    }
}

}  // namespace lumora
