#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math2D.h"

namespace lumora {

// A thick polyline. Positions are world units (the draw pass converts them to canvas units).
class LineRenderer : public Component {
public:
    LineRenderer() { uiKind = kUiLine; }
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    bool roundCaps = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int n);
    void SetPosition(int i, Vec2 p);
    Vec2 GetPosition(int i) const;
    void SetPositions(const std::vector<Vec2>& ps) { positions_ = ps; }
    const std::vector<Vec2>& positions() const { return positions_; }

private:
    std::vector<Vec2> positions_;
};

}  // namespace lumora
