#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

class SceneObject;

// Arranges the active children of its object in a row or a column during the layout pass.
// A child's size along the axis is its LayoutElement's preferred size when set (and
// childControlWidth/Height), else its own rectangle size.
class LayoutGroup : public Component {
public:
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;
    bool childControlWidth = false, childControlHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool reverseArrangement = false;

    virtual bool horizontal() const = 0;
    // Lays out the children now (the engine calls it in the layout pass).
    void Apply();
    // The preferred size of the whole group: padding + children + spacing.
    Vec2 PreferredSize() const;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    bool horizontal() const override { return true; }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    bool horizontal() const override { return false; }
};

// Fixed-size cells in rows (level tiles of the map).
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int constraintCount = 0;  // columns; 0 fits as many as the width allows
    void Apply();
    Vec2 PreferredSize() const;
};

// Resizes its object to the preferred size of its layout group (or text) on chosen axes.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void Apply();
};

}  // namespace lumora
