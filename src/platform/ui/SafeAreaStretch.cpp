#include "platform/ui/SafeAreaStretch.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace lumora {

void SafeAreaStretch::Apply() {
    SceneObject* o = gameObject;
    if (!o) return;
    if (!captured_) {
        designY_ = o->anchoredPosition.y;
        designHeight_ = o->sizeDelta.y;
        captured_ = true;
    }
    const float beyond = std::max(0.f, Camera::CanvasSize().y - Camera::kCanvasHeight) / 2;
    const float up = growUp ? (toScreenEdge ? beyond : Camera::SafeTopRise()) : 0.f;
    const float down = growDown ? (toScreenEdge ? beyond : Camera::SafeBottomDrop()) : 0.f;
    o->sizeDelta.y = designHeight_ + up + down;
    // The edge that does not grow stays where the design has it, whatever the pivot.
    o->anchoredPosition.y = designY_ + up * o->pivot.y - down * (1 - o->pivot.y);
}

}  // namespace lumora
