/*
 * A graphic that shows a sprite or a plain rectangle, whole or partly filled.
 */
#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace lumora {

class Image : public Graphic {
public:
    // DrawIn() hands the value on as a plain int, so renumbering changes what the draw command
    // carries.
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial = 2 };
    const Sprite* sprite = nullptr;  // nullptr draws a plain rectangle
    float fillAmount = 1;            // 0..1, used when filled
    bool filled = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;
    void DrawIn(DrawList& out, float groupAlpha, const Rect& clip, const CanvasFrame& frame) const override;
};

}  // namespace lumora
