#pragma once
#include "platform/Component.h"

namespace lumora {

// Clips the drawing and hit testing of its subtree to its rectangle.
class RectMask : public Component {
public:
    RectMask() { uiKind = kUiRectMask; }
};

}  // namespace lumora
