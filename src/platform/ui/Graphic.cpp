/*
 * Draws a single graphic outside a tree walk by composing its frame through the parents first.
 */
#include "platform/ui/Graphic.h"

#include "platform/SceneObject.h"
#include "platform/ui/CanvasFrame.h"

namespace lumora {

void Graphic::Draw(DrawList& out, float groupAlpha, const Rect& clip) const {
    if (!gameObject) return;
    DrawIn(out, groupAlpha, clip, CanvasFrame::Of(*gameObject));
}

}  // namespace lumora
