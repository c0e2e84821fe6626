#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// Sizes a list object to its children and stacks them evenly: from the top when vertical,
// from the right end when horizontal.
class DynamicContentSize : public Behaviour {
public:
    bool isVertical = true;
    float itemSpacing = 0;
    float itemSize = 0;

    void SetSizeAndChildern();

private:
    Routine Arrange();
};

}  // namespace lumora
