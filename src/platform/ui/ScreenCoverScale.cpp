#include "platform/ui/ScreenCoverScale.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/SceneObject.h"

namespace lumora {

void ScreenCoverScale::Apply() {
    if (!gameObject) return;
    const float k = std::max(1.f, Camera::CanvasSize().y / Camera::kCanvasHeight);
    gameObject->localScale = {k, k};
}

}  // namespace lumora
