/*
 * Fits cubic curves through guide points and samples them; Interpolate must run first, since the
 * samplers rely on its layout of anchor, two handles, anchor, with neighbouring curves sharing an
 * anchor.
 */
#include "level/BezierPath.h"

namespace lumora {

void BezierPath::Interpolate(const std::vector<Vec2>& segmentPoints, float scale) {
    controlPoints.clear();
    curveCount = 0;  // a path used again must not keep the curves of its last points
    const size_t n = segmentPoints.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = segmentPoints[i];
        if (i == 0) {
            controlPoints.push_back(p);
            controlPoints.push_back(p + (segmentPoints[1] - p) * scale);
        } else if (i == n - 1) {
            controlPoints.push_back(p - (p - segmentPoints[i - 1]) * scale);
            controlPoints.push_back(p);
        } else {
            const Vec2 prev = segmentPoints[i - 1], next = segmentPoints[i + 1];
            Vec2 tangent = next - prev;
            const float length = tangent.Length();
            // Neighbours at the same spot give no direction; a zero tangent puts both handles on
            // the point instead of dividing by zero.
            tangent = length > 0.00001f ? tangent / length : Vec2{0, 0};
            const float d1 = (p - prev).Length(), d2 = (next - p).Length();
            // Both handles lie on one line through p, so the curves meet without a corner.
            controlPoints.push_back(p - tangent * (scale * d1));
            controlPoints.push_back(p);
            controlPoints.push_back(p + tangent * (scale * d2));
        }
    }
    // n guide points make 3n - 2 control points: 4 give 10, hence 3 curves.
    curveCount = static_cast<int>((controlPoints.size() - 1) / 3);
}

std::vector<Vec2> BezierPath::GetDrawingPoints0() const {
    std::vector<Vec2> points;
    for (int k = 0; k < curveCount; ++k) {
        if (k == 0) points.push_back(CalculateBezierPoint(k, 0.f));
        // Starts at 1 because t = 0 repeats the previous curve's end; 3 curves give 31 points.
        for (int j = 1; j <= SEGMENTS_PER_CURVE; ++j)
            points.push_back(CalculateBezierPoint(k, static_cast<float>(j) / static_cast<float>(SEGMENTS_PER_CURVE)));
    }
    return points;
}

Vec2 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    const size_t i = static_cast<size_t>(curveIndex) * 3;
    return CalculateBezierPoint(t, controlPoints[i], controlPoints[i + 1], controlPoints[i + 2], controlPoints[i + 3]);
}

Vec2 BezierPath::CalculateBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    const float u = 1 - t, tt = t * t, uu = u * u;
    Vec2 p = p0 * (uu * u);
    p += p1 * (3 * uu * t);
    p += p2 * (3 * u * tt);
    p += p3 * (tt * t);
    return p;
}

}  // namespace lumora
