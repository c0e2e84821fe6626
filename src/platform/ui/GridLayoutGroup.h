#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

// Fixed-size cells in rows (level tiles of the map), filled from the upper left, row by row.
class GridLayoutGroup : public Component {
public:
    GridLayoutGroup() { uiKind = kUiGridLayout; }
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int constraintCount = 0;  // columns; 0 fits as many as the width allows
    void Apply();
    Vec2 PreferredSize() const;
    // Columns in use for the current width.
    int ColumnCount() const;
};

}  // namespace lumora
