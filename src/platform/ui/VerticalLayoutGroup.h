#pragma once
#include "platform/ui/LayoutGroup.h"

namespace lumora {

// Lays out the children in a column.
class VerticalLayoutGroup : public LayoutGroup {
public:
    bool horizontal() const override { return false; }
};

}  // namespace lumora
