#pragma once
#include "platform/Component.h"
#include "platform/Math2D.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutUtility.h"

namespace lumora {

class SceneObject;

// Arranges the active children of its object in a row or a column during the layout pass.
// A child's size along the axis is its LayoutElement's preferred size when set (and
// childControlWidth/Height), else its own rectangle size.
class LayoutGroup : public Component {
public:
    LayoutGroup() { uiKind = kUiLayoutGroup; }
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
    // The same from the children's minimum sizes.
    Vec2 MinSize() const;
    // Both from one walk of the children.
    LayoutSizes Sizes() const;
    // The same for a caller that knows the group's own size.
    LayoutSizes SizesAt(Vec2 ownSize) const;
};

}  // namespace lumora
