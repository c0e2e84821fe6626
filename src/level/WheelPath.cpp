#include "level/WheelPath.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = 0;
    if (len2 > 0) t = std::clamp(((p - a).x * ab.x + (p - a).y * ab.y) / len2, 0.f, 1.f);
    return Vec2::Distance(a + ab * t, p);
}

}  // namespace

bool WheelPath::Clear(const std::vector<Vec2>& letters, Vec2 a, Vec2 b) {
    for (Vec2 p : letters) {
        if (Vec2::Distance(p, a) < 1 || Vec2::Distance(p, b) < 1) continue;
        if (DistanceToSegment(p, a, b) < kClearance) return false;
    }
    return true;
}

std::vector<Vec2> WheelPath::Plan(const std::vector<Vec2>& letters, const std::vector<int>& order, Vec2 centre,
                                  float step) {
    std::vector<Vec2> points;
    step = std::max(step, 1.f);
    auto moveTo = [&](Vec2 target) {
        if (points.empty()) {
            points.push_back(target);
            return;
        }
        const Vec2 from = points.back();
        const int n = std::max(1, static_cast<int>(std::ceil(Vec2::Distance(from, target) / step)));
        for (int i = 1; i <= n; ++i) points.push_back(Vec2::Lerp(from, target, static_cast<float>(i) / n));
    };
    for (int index : order) {
        if (index < 0 || index >= static_cast<int>(letters.size())) return {};
        const Vec2 p = letters[index];
        if (!points.empty() && !Clear(letters, points.back(), p)) moveTo(centre);
        moveTo(p);
    }
    return points;
}

}  // namespace lumora
