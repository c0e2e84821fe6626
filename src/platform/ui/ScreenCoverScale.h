#pragma once
#include "platform/Component.h"

namespace lumora {

// Scales its object evenly by as much as the canvas is taller than the 1080 x 1920 design (never
// below 1), so that something drawn to cover the design's height, a curtain, covers any screen.
// Its width should follow the canvas by anchors. The layout pass applies it every frame.
class ScreenCoverScale : public Component {
public:
    ScreenCoverScale() { uiKind = kUiCoverScale; }
    void Apply();
};

}  // namespace lumora
