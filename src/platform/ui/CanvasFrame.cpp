#include "platform/ui/CanvasFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/SceneObject.h"

namespace lumora {

CanvasFrame CanvasFrame::Child(const CanvasFrame* parent, const SceneObject& o) {
    // The parent's rectangle in its own space (origin at its pivot); roots sit on the canvas.
    const Vec2 canvas = parent ? Vec2{0, 0} : Camera::CanvasSize();
    Rect pr = parent ? Rect{-parent->pivot.x * parent->size.x, -parent->pivot.y * parent->size.y, parent->size.x,
                            parent->size.y}
                     : Rect{-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
    if (o.anchorToSafeArea) pr = Camera::InsetBySafeArea(pr);
    CanvasFrame f;
    f.size = {pr.w * (o.anchorMax.x - o.anchorMin.x) + o.sizeDelta.x,
              pr.h * (o.anchorMax.y - o.anchorMin.y) + o.sizeDelta.y};
    f.pivot = o.pivot;
    const Vec2 local{pr.x + pr.w * LerpF(o.anchorMin.x, o.anchorMax.x, o.pivot.x) + o.anchoredPosition.x,
                     pr.y + pr.h * LerpF(o.anchorMin.y, o.anchorMax.y, o.pivot.y) + o.anchoredPosition.y};
    const Vec2 ux = Vec2{o.localScale.x, 0}.Rotated(o.localRotation);
    const Vec2 uy = Vec2{0, o.localScale.y}.Rotated(o.localRotation);
    if (parent) {
        f.origin = parent->ToCanvas(local);
        f.ex = parent->ex * ux.x + parent->ey * ux.y;
        f.ey = parent->ex * uy.x + parent->ey * uy.y;
        f.rotation = parent->rotation + o.localRotation;
        f.lossyScale = Vec2::Scale(parent->lossyScale, o.localScale);
    } else {
        f.origin = local;
        f.ex = ux;
        f.ey = uy;
        f.rotation = o.localRotation;
        f.lossyScale = o.localScale;
    }
    return f;
}

CanvasFrame CanvasFrame::Of(const SceneObject& o) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* p = &o; p; p = p->parent()) chain.push_back(p);
    CanvasFrame f = Child(nullptr, *chain.back());
    // The root is the last entry and already has its frame, so the walk starts one after it.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) f = Child(&f, **it);
    return f;
}

void CanvasFrame::Corners(Vec2 out[4]) const {
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float x1 = x0 + size.x, y1 = y0 + size.y;
    out[0] = ToCanvas({x0, y0});
    out[1] = ToCanvas({x0, y1});
    out[2] = ToCanvas({x1, y1});
    out[3] = ToCanvas({x1, y0});
}

Rect CanvasFrame::Bounds() const {
    Vec2 c[4];
    Corners(c);
    return Rect::Around(c);
}

bool CanvasFrame::Contains(Vec2 p) const {
    // Inverts ToCanvas() by Cramer's rule. With ex (2, 0), ey (0, 2) and d (4, 6), det is 4 and
    // the local point is (2, 3).
    const float det = ex.x * ey.y - ey.x * ex.y;
    if (det == 0) return false;  // collapsed to a line or a point
    const Vec2 d = p - origin;
    const float x = (d.x * ey.y - ey.x * d.y) / det;
    const float y = (ex.x * d.y - d.x * ex.y) / det;
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const float eps = 1e-3f;  // points on the edge belong to the rectangle despite rounding
    return x >= x0 - eps && x <= x0 + size.x + eps && y >= y0 - eps && y <= y0 + size.y + eps;
}

Vec2 CanvasFrame::Center() const {
    return ToCanvas({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

}  // namespace lumora
