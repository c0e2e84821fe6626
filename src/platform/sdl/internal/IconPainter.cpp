/*
 * Turns icon drawing calls given in fractions of a square into shapes in a frame's local units.
 * Draw looks up the painter registered under a name and hands it this object as the pen; the pen
 * calls then scale positions through P and lengths by side_, and pass the result on to the
 * ShapePainter.
 */
#include "platform/sdl/internal/IconPainter.h"

#include "platform/render/IconRegistry.h"

namespace lumora {

// Both references are kept, so the shape painter and the frame must outlive this object.
IconPainter::IconPainter(ShapePainter& shapes, const QuadFrame& frame, Color main, Color detail)
    : shapes_(shapes), frame_(frame), main_(main), detail_(detail) {
    // A 60 by 40 frame gives side_ 40, ox_ 10 and oy_ 0, so u = 0.5 lands in the middle at x = 30.
    side_ = std::min(frame.w, frame.h);
    ox_ = (frame.w - side_) / 2;
    oy_ = (frame.h - side_) / 2;
}

std::vector<Vec2> IconPainter::Local(const std::vector<UV>& pts) const {
    std::vector<Vec2> local;
    local.reserve(pts.size());
    for (auto& p : pts) local.push_back(P(p.u, p.v));
    return local;
}

void IconPainter::Poly(const std::vector<UV>& pts, Color c) {
    shapes_.FillPolygon(frame_, Local(pts), TriangleBatch::ToSdl(c));
}

void IconPainter::Box(float u0, float v0, float u1, float v1, Color c, float radius) {
    // The first corner must be the lower-left one, since width and height are plain differences.
    Vec2 a = P(u0, v0), b = P(u1, v1);
    shapes_.FillRoundedRect(frame_, {a.x, a.y, b.x - a.x, b.y - a.y}, radius * side_, TriangleBatch::ToSdl(c));
}

void IconPainter::Disc(float u, float v, float r, Color c) {
    shapes_.FillEllipse(frame_, P(u, v), r * side_, r * side_, TriangleBatch::ToSdl(c));
}

void IconPainter::Band(float u, float v, float r, float t, float fromDeg, float toDeg, Color c) {
    shapes_.Arc(frame_, P(u, v), r * side_, t * side_, fromDeg, toDeg, TriangleBatch::ToSdl(c));
}

void IconPainter::Lines(const std::vector<UV>& pts, float width, Color c) {
    shapes_.Stroke(frame_, Local(pts), width * side_, TriangleBatch::ToSdl(c));
}

void IconPainter::Star(float cu, float cv, float outer, float inner, Color c) {
    shapes_.FillFan(frame_, P(cu, cv), Local(StarOutline(cu, cv, outer, inner)), TriangleBatch::ToSdl(c));
}

bool IconPainter::Draw(const std::string& name) {
    const IconRegistry::Painter paint = IconRegistry::Find(name);
    // An empty frame draws nothing, yet the result still tells whether the name is registered.
    if (side_ <= 0) return paint != nullptr;
    if (!paint) {
        Disc(0.5f, 0.5f, 0.47f, main_);
        return false;
    }
    paint(*this);
    return true;
}

}  // namespace lumora
