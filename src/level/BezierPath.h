#pragma once
#include <vector>

#include "platform/Math2D.h"

namespace lumora {

// A chain of cubic Bezier curves through guide points, sampled for the swipe trail.
class BezierPath {
public:
    static constexpr int SEGMENTS_PER_CURVE = 10;

    std::vector<Vec2> controlPoints;
    int curveCount = 0;

    // Control points for a smooth curve through every guide point; `scale` sets how far the
    // handles reach towards the neighbours.
    void Interpolate(const std::vector<Vec2>& segmentPoints, float scale);
    // 1 + 10 points per curve; none without a curve.
    std::vector<Vec2> GetDrawingPoints0() const;
    Vec2 CalculateBezierPoint(int curveIndex, float t) const;
    static Vec2 CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
};

}  // namespace lumora
