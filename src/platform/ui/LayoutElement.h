#pragma once
#include "platform/Component.h"

namespace lumora {

// Sizes a child inside a layout group. A negative value means "not set".
class LayoutElement : public Component {
public:
    LayoutElement() { uiKind = kUiLayoutElement; }
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    bool ignoreLayout = false;
};

}  // namespace lumora
