#include "platform/sdl/internal/ShapePainter.h"

#include <cmath>

namespace lumora {

namespace {

constexpr float kPi = 3.14159265358979f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Keeps the part of a convex polygon where dot(p - point, normal) >= 0.
std::vector<Vec2> ClipHalfPlane(const std::vector<Vec2>& poly, Vec2 point, Vec2 normal) {
    std::vector<Vec2> out;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = poly[i], b = poly[(i + 1) % n];
        float da = Dot(a - point, normal), db = Dot(b - point, normal);
        if (da >= 0) out.push_back(a);
        // The edge crosses the line, so the crossing point is added: da = 3 and db = -1 put it 3/4
        // of the way from a to b. The signs differ here, so the divisor is not zero.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    // The bytes widen to int before subtracting, so a falling channel works: 200 to 100 at t =
    // 0.25 gives 175.
    auto lerp = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * Clamp01(t))); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

int ShapePainter::SegmentsFor(float radiusPixels) const {
    // Aims at edges about 4 pixels long: a radius of 40 gives 62 segments. The bounds keep tiny
    // circles round and huge ones affordable.
    int n = static_cast<int>(2 * kPi * radiusPixels / 4.f);
    return std::clamp(n, 12, 128);
}

std::vector<Vec2> ShapePainter::EllipsePoints(Vec2 c, float rx, float ry, int segments) {
    std::vector<Vec2> pts;
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        // Dividing by the full count stops one step short of 360 degrees, so the first point is
        // not repeated at the end.
        float a = 2 * kPi * i / segments;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

std::vector<Vec2> ShapePainter::RoundedRectPoints(Rect r, float radius, int perCorner) {
    // A radius beyond half the shorter side becomes that half, which turns the rectangle into a
    // pill.
    radius = std::clamp(radius, 0.f, std::min(r.w, r.h) / 2);
    if (radius <= 0.01f) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Vec2 centers[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    // The corners start at the lower right and go counter-clockwise, in step with centers, so the
    // points form one convex outline and the straight sides arise between arcs. With perCorner = 2
    // there are 12 points, the first three at -90, -45 and 0 degrees.
    const float starts[4] = {-90, 0, 90, 180};
    std::vector<Vec2> pts;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= perCorner; ++i) {
            float a = (starts[k] + 90.f * i / perCorner) * kPi / 180.f;
            pts.push_back({centers[k].x + radius * std::cos(a), centers[k].y + radius * std::sin(a)});
        }
    return pts;
}

std::vector<std::vector<Vec2>> ShapePainter::ClipToFill(const std::vector<Vec2>& poly, float w, float h, int method,
                                                         float amount) {
    amount = Clamp01(amount);
    if (amount >= 1) return {poly};
    if (amount <= 0) return {};
    // The normal points back to the filled side: a width of 200 at amount 0.25 keeps x up to 50.
    if (method == 0) return {ClipHalfPlane(poly, {w * amount, 0}, {-1, 0})};
    if (method == 1) return {ClipHalfPlane(poly, {0, h * amount}, {0, -1})};
    // Radial: clockwise from the top, cut into wedges of at most a quarter turn (each convex).
    std::vector<std::vector<Vec2>> pieces;
    const Vec2 c{w / 2, h / 2};
    const float sweep = amount * 360.f;
    // Angles here are compass-like: 0 points up and 90 to the right, so growing angles run
    // clockwise.
    auto dir = [](float deg) { float a = deg * kPi / 180.f; return Vec2{std::sin(a), std::cos(a)}; };
    // An amount of 0.6 sweeps 216 degrees and gives the wedges 0 to 90, 90 to 180 and 180 to 216.
    // Two half planes can only cut out a wedge narrower than half a turn, hence the steps.
    for (float start = 0; start < sweep; start += 90.f) {
        float end = std::min(start + 90.f, sweep);
        Vec2 ds = dir(start), de = dir(end);
        auto piece = ClipHalfPlane(poly, c, {ds.y, -ds.x});  // clockwise of the start ray
        piece = ClipHalfPlane(piece, c, {-de.y, de.x});      // anticlockwise of the end ray
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
    return pieces;
}

void ShapePainter::FillLocal(const QuadFrame& f, const std::vector<Vec2>& local,
                             const std::function<SDL_Color(Vec2)>& colorAt) {
    // Clipping or a large inset can leave too few points for an area; such outlines are dropped
    // here.
    if (local.size() < 3) return;
    std::vector<Vec2> px;
    std::vector<SDL_Color> colors;
    px.reserve(local.size());
    colors.reserve(local.size());
    for (Vec2 p : local) {
        px.push_back(view_.ToPixels(f.ToCanvas(p)));
        // The colour is taken at the local point, so a gradient turns with the shape.
        colors.push_back(colorAt(p));
    }
    batch_.FillConvex(px, colors);
}

void ShapePainter::FillPolygon(const QuadFrame& f, const std::vector<Vec2>& local, SDL_Color color) {
    FillLocal(f, local, [color](Vec2) { return color; });
}

void ShapePainter::FillEllipse(const QuadFrame& f, Vec2 c, float rx, float ry, SDL_Color color) {
    if (rx <= 0 || ry <= 0) return;
    FillPolygon(f, EllipsePoints(c, rx, ry, SegmentsFor(std::max(rx, ry) * view_.scale)), color);
}

void ShapePainter::FillRoundedRect(const QuadFrame& f, Rect r, float radius, SDL_Color color) {
    // A quarter of a full circle's segments for each corner, and at least two.
    int per = std::max(2, SegmentsFor(radius * view_.scale) / 4);
    FillPolygon(f, RoundedRectPoints(r, radius, per), color);
}

void ShapePainter::FillFan(const QuadFrame& f, Vec2 center, const std::vector<Vec2>& outline, SDL_Color color) {
    std::vector<Vec2> px;
    for (Vec2 p : outline) px.push_back(view_.ToPixels(f.ToCanvas(p)));
    batch_.FillStarShaped(px, view_.ToPixels(f.ToCanvas(center)), color);
}

void ShapePainter::EllipseBand(const QuadFrame& f, Vec2 c, float rx, float ry, float t, float fromDeg, float toDeg,
                               SDL_Color color) {
    if (rx <= 0 || ry <= 0 || t <= 0 || toDeg <= fromDeg) return;
    const bool closed = toDeg - fromDeg >= 359.99f;
    float span = closed ? 360.f : toDeg - fromDeg;
    int segments = std::max(2, static_cast<int>(SegmentsFor(std::max(rx, ry) * view_.scale) * span / 360.f));
    std::vector<Vec2> outer, inner;
    // A thickness beyond the radius collapses the inner edge onto the centre and gives a solid
    // sector.
    float irx = std::max(0.f, rx - t), iry = std::max(0.f, ry - t);
    // An open band needs a station at both ends, while a closed one joins its last to its first.
    // Where a full circle takes 64 segments, a 90 degree arc takes 16 and has 17 stations.
    int stations = closed ? segments : segments + 1;
    for (int i = 0; i < stations; ++i) {
        float a = (fromDeg + span * i / segments) * kPi / 180.f;
        Vec2 u{std::cos(a), std::sin(a)};
        outer.push_back(view_.ToPixels(f.ToCanvas({c.x + rx * u.x, c.y + ry * u.y})));
        inner.push_back(view_.ToPixels(f.ToCanvas({c.x + irx * u.x, c.y + iry * u.y})));
    }
    batch_.FillBand(outer, inner, color, closed);
}

void ShapePainter::Arc(const QuadFrame& f, Vec2 c, float radius, float thickness, float fromDeg, float toDeg,
                       SDL_Color color) {
    EllipseBand(f, c, radius, radius, thickness, fromDeg, toDeg, color);
}

void ShapePainter::Stroke(const QuadFrame& f, const std::vector<Vec2>& local, float width, SDL_Color color) {
    std::vector<Vec2> canvas;
    for (Vec2 p : local) canvas.push_back(f.ToCanvas(p));
    // DrawLine takes float colours; with an empty colour list every point falls back to this one.
    Color c{color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
    DrawLine(canvas, {}, c, width);
}

void ShapePainter::DrawDot(Vec2 canvasCenter, float diameter, SDL_Color color) {
    float r = diameter * view_.scale / 2;
    if (r <= 0.05f) return;
    batch_.FillConvex(EllipsePoints(view_.ToPixels(canvasCenter), r, r, SegmentsFor(r)), color);
}

void ShapePainter::DrawLine(const std::vector<Vec2>& points, const std::vector<Color>& colors, Color fallback,
                            float width) {
    if (points.empty() || width <= 0) return;
    auto colorAt = [&](size_t i) { return TriangleBatch::ToSdl(i < colors.size() ? colors[i] : fallback); };
    const float half = width * view_.scale / 2;
    // A repaint of a small region builds only the pieces that reach it: a long trail crosses
    // many regions.
    const float reach = half + 5;  // the soft fringe, mitred corners included
    auto shows = [&](Vec2 a, Vec2 b) {
        return batch_.Visible(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach, std::max(a.x, b.x) + reach,
                              std::max(a.y, b.y) + reach);
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec2 a = view_.ToPixels(points[i]), b = view_.ToPixels(points[i + 1]);
        if (!shows(a, b)) continue;
        Vec2 d = b - a;
        float len = d.Length();
        if (len < 1e-3f) continue;
        Vec2 n{-d.y / len * half, d.x / len * half};
        SDL_Color ca = colorAt(i), cb = colorAt(i + 1);
        batch_.FillConvex({a + n, b + n, b - n, a - n}, {ca, cb, cb, ca});
    }
    // Round joins and caps.
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = view_.ToPixels(points[i]);
        if (shows(p, p)) DrawDot(points[i], width, colorAt(i));
    }
}

void ShapePainter::DrawShape(const DrawCommand& cmd, const QuadFrame& f) {
    const Sprite* s = cmd.sprite;
    const SDL_Color main = TriangleBatch::ToSdl(cmd.color);
    Color secondaryColor = s ? s->secondary : Color{0, 0, 0, 0};
    secondaryColor.a *= cmd.color.a;  // fades with the image
    const SDL_Color second = TriangleBatch::ToSdl(secondaryColor);
    const SpriteShape shape = s ? s->shape : SpriteShape::Rect;

    if (shape == SpriteShape::Ring) {
        float t = s->radius > 0 ? s->radius : std::min(f.w, f.h) * 0.1f;
        float amount = Clamp01(cmd.fillAmount);
        float from = 0, to = 360;
        if (cmd.fillMethod == 2 && amount < 1) {  // clockwise from the top
            from = 90 - amount * 360;
            to = 90;
        }
        EllipseBand(f, {f.w / 2, f.h / 2}, f.w / 2, f.h / 2, t, from, to, main);
        return;
    }

    const bool outlined = s && s->outline > 0 && second.a > 0;
    const bool upright = std::fabs(f.axisX.y) < 1e-4f && f.axisX.x > 0 && std::fabs(f.axisY.x) < 1e-4f && f.axisY.y > 0;
    if (shape == SpriteShape::Rect && !outlined && upright && cmd.fillAmount >= 1) {
        // Backdrops and bars: rectangle fills, one per pixel row for a gradient.
        Vec2 a = view_.ToPixels(f.ToCanvas({0, 0})), b = view_.ToPixels(f.ToCanvas({f.w, f.h}));
        const int x0 = int(std::lround(std::min(a.x, b.x))), x1 = int(std::lround(std::max(a.x, b.x)));
        const int y0 = int(std::lround(std::min(a.y, b.y))), y1 = int(std::lround(std::max(a.y, b.y)));
        if (!(s && s->gradient)) {
            batch_.FillRect({x0, y0, x1 - x0, y1 - y0}, main);
            return;
        }
        const float top = std::min(a.y, b.y), height = std::max(1e-3f, std::fabs(a.y - b.y));
        // A repaint of a small region paints only its rows, not the whole height clipped away.
        int first = y0, end = y1;
        batch_.VisibleRows(first, end);
        for (int y = first; y < end; ++y) {
            float up = 1 - (y + 0.5f - top) / height;  // 1 at the top edge, 0 at the bottom
            batch_.FillRect({x0, y, x1 - x0, 1}, Mix(second, main, up));
        }
        return;
    }

    int per = std::max(2, SegmentsFor((s ? s->radius : 0) * view_.scale) / 4);
    auto outlineOf = [&](float inset) -> std::vector<Vec2> {
        Rect r{inset, inset, f.w - 2 * inset, f.h - 2 * inset};
        if (r.w <= 0 || r.h <= 0) return {};
        switch (shape) {
            case SpriteShape::RoundedRect: return RoundedRectPoints(r, s->radius - inset, per);
            case SpriteShape::Circle:
                return EllipsePoints(r.Center(), r.w / 2, r.h / 2, SegmentsFor(std::max(r.w, r.h) / 2 * view_.scale));
            default: return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        }
    };
    auto paint = [&](const std::vector<Vec2>& outline, const std::function<SDL_Color(Vec2)>& colorAt) {
        for (auto& piece : ClipToFill(outline, f.w, f.h, cmd.fillMethod, cmd.fillAmount)) FillLocal(f, piece, colorAt);
    };

    float inset = 0;
    if (s && s->outline > 0 && second.a > 0) {
        paint(outlineOf(0), [second](Vec2) { return second; });
        inset = s->outline;
    }
    if (s && s->gradient) {
        const float h = f.h;
        paint(outlineOf(inset), [main, second, h](Vec2 p) { return Mix(second, main, p.y / h); });
    } else {
        paint(outlineOf(inset), [main](Vec2) { return main; });
    }
}

}  // namespace lumora
