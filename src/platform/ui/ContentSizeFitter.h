#pragma once
#include "platform/Component.h"

namespace lumora {

// Resizes its object to the preferred size of its layout group (or text) on chosen axes.
// The pivot stays in place: the rectangle grows around it.
class ContentSizeFitter : public Component {
public:
    ContentSizeFitter() { uiKind = kUiSizeFitter; }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Apply();
};

}  // namespace lumora
