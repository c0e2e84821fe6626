#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/SceneObject.h"

namespace lumora {

namespace {
std::uint64_t gNextSerial = 1;
}

BoxCollider2D::BoxCollider2D() : serial(gNextSerial++) { engineKind |= kCollider; }

Vec2 BoxCollider2D::CanvasCenter() const { return gameObject ? gameObject->LocalToCanvas(offset) : offset; }

Rect BoxCollider2D::CanvasBounds() const {
    const Vec2 scale = gameObject ? gameObject->LossyScale() : Vec2{1, 1};
    // A mirrored object has a negative scale; without fabs the width would be negative too.
    const float w = std::fabs(size.x * scale.x), h = std::fabs(size.y * scale.y);
    const Vec2 c = CanvasCenter();
    return {c.x - w / 2, c.y - h / 2, w, h};
}

float BoxCollider2D::CanvasRadius() const {
    const Rect bounds = CanvasBounds();
    return std::fmin(bounds.w, bounds.h) / 2;
}

}  // namespace lumora
