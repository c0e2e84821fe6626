#include "platform/render/LineRenderer.h"

namespace lumora {

void LineRenderer::SetPositionCount(int n) {
    positions_.resize(n > 0 ? static_cast<size_t>(n) : 0);
}

void LineRenderer::SetPosition(int i, Vec2 p) {
    // Writing past the count is a caller slip; ignore it rather than grow the line.
    if (i < 0 || i >= positionCount()) return;
    positions_[static_cast<size_t>(i)] = p;
}

Vec2 LineRenderer::GetPosition(int i) const {
    if (i < 0 || i >= positionCount()) return {};
    return positions_[static_cast<size_t>(i)];
}

}  // namespace lumora
