#pragma once
#include "platform/ui/LayoutGroup.h"

namespace lumora {

// Lays out the children in a row.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool horizontal() const override { return true; }
};

}  // namespace lumora
