#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

// Lets a rectangle placed in the 1080 x 1920 design grow into the room a taller screen gives:
// its top edge rises as far as the safe area's top stands above the design's (growUp), its
// bottom edge drops with the safe bottom (growDown). The design's place and size are taken the
// first time it is applied; the layout pass applies it every frame, so nothing else may move
// or size the object up and down (across it is left alone).
class SafeAreaStretch : public Component {
public:
    SafeAreaStretch() { uiKind = kUiSafeStretch; }
    bool growUp = true;
    bool growDown = false;
    // To the canvas's edges instead of the safe area's: a backdrop under a notch or a bar.
    bool toScreenEdge = false;

    void Apply();

private:
    bool captured_ = false;
    float designY_ = 0;
    float designHeight_ = 0;
};

}  // namespace lumora
