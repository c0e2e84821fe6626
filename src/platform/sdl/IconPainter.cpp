/*
 * Turns an icon name into a few filled shapes laid out in a square where u and v run from 0 to 1,
 * v upwards. The constructor centres that square in the frame, and the helpers scale positions,
 * radii and line widths by the same side, so an icon keeps its proportions when the frame is
 * resized or stretched. Draw picks the branch for the name, and the order of calls inside a branch
 * is the stacking order. Drawing goes through the shared ShapePainter; nothing is kept between
 * icons.
 */
#include "platform/sdl/IconPainter.h"

#include <cmath>

namespace lumora {

// Both the painter and the frame are held by reference, so they must outlive this object.
IconPainter::IconPainter(ShapePainter& shapes, const QuadFrame& frame, SDL_Color main, SDL_Color detail)
    : shapes_(shapes), frame_(frame), main_(main), detail_(detail) {
    // The shorter edge sets the side and the rest is split evenly: a 120 by 80 frame gives side
    // 80, ox 20 and oy 0, so P(0.5, 0.5) lands on (60, 40).
    side_ = std::min(frame.w, frame.h);
    ox_ = (frame.w - side_) / 2;
    oy_ = (frame.h - side_) / 2;
}

// The outlines used here are all convex and run counter-clockwise with v up; a new one that does
// the same asks nothing more of FillPolygon.
void IconPainter::Poly(std::initializer_list<UV> pts, SDL_Color c) {
    std::vector<Vec2> local;
    for (auto& p : pts) local.push_back(P(p.u, p.v));
    shapes_.FillPolygon(frame_, local, c);
}

// Takes two opposite corners, the lower left one first; swapped corners would give a negative
// width or height. The radius is a fraction of the side, like the coordinates.
void IconPainter::Box(float u0, float v0, float u1, float v1, SDL_Color c, float radius) {
    Vec2 a = P(u0, v0), b = P(u1, v1);
    shapes_.FillRoundedRect(frame_, {a.x, a.y, b.x - a.x, b.y - a.y}, radius * side_, c);
}

void IconPainter::Disc(float u, float v, float r, SDL_Color c) {
    shapes_.FillEllipse(frame_, P(u, v), r * side_, r * side_, c);
}

// Angles are in degrees, with 0 to the right and 90 up: 0 to 180 is the upper half of a ring, as
// in the lock's shackle.
void IconPainter::Band(float u, float v, float r, float t, float from, float to, SDL_Color c) {
    shapes_.Arc(frame_, P(u, v), r * side_, t * side_, from, to, c);
}

void IconPainter::Lines(std::initializer_list<UV> pts, float width, SDL_Color c) {
    std::vector<Vec2> local;
    for (auto& p : pts) local.push_back(P(p.u, p.v));
    shapes_.Stroke(frame_, local, width * side_, c);
}

// Ten points 36 degrees apart alternate between the outer and inner radius, starting with a tip at
// 90 degrees, straight up. The outline is concave, so it is filled as a fan from the centre, which
// sees every edge.
void IconPainter::Star(float cu, float cv, float outer, float inner, SDL_Color c) {
    std::vector<Vec2> outline;
    for (int i = 0; i < 10; ++i) {
        float a = (90.f + 36.f * i) * 3.14159265f / 180.f;
        float r = (i % 2 == 0 ? outer : inner) * side_;
        outline.push_back(P(cu, cv) + Vec2{r * std::cos(a), r * std::sin(a)});
    }
    shapes_.FillFan(frame_, P(cu, cv), outline, c);
}

void IconPainter::Speaker() {
    Box(0.10f, 0.36f, 0.30f, 0.64f, main_);
    // The cone starts at 0.28, inside the box that ends at 0.30, so no seam shows between them.
    Poly({{0.28f, 0.36f}, {0.52f, 0.14f}, {0.52f, 0.86f}, {0.28f, 0.64f}}, main_);
}

bool IconPainter::IsKnown(const std::string& name) {
    // Must list the same names as the branches of Draw: a name added to only one of the two makes
    // IsKnown and Draw disagree. The match is exact, including case.
    static const char* const kNames[] = {"star", "coin", "lock", "home", "pause", "play", "sound", "sound_off",
                                         "shuffle", "bulb", "jar", "close", "back", "check", "gift", "video",
                                         "share", "trophy", "gamepad", "heart", "plate", "chef_hat"};
    for (const char* n : kNames)
        if (name == n) return true;
    return false;
}

bool IconPainter::Draw(const std::string& name) {
    // With no area nothing is drawn, but the result still tells whether the name is known, as it
    // would at a larger size.
    if (side_ <= 0) return IsKnown(name);
    const SDL_Color m = main_, d = detail_;
    if (name == "star") {
        // The centre sits a little below the middle: the top tip reaches 0.97 and the lower two
        // about 0.07, all inside the square.
        Star(0.5f, 0.47f, 0.5f, 0.21f, m);
    } else if (name == "coin") {
        Disc(0.5f, 0.5f, 0.47f, m);
        Band(0.5f, 0.5f, 0.37f, 0.05f, 0, 360, d);
        Star(0.5f, 0.49f, 0.22f, 0.1f, d);
    } else if (name == "lock") {
        Band(0.5f, 0.56f, 0.25f, 0.08f, 0, 180, m);
        // The legs carry the shackle down into the body, whose top is at 0.50. They start at 0.5 -
        // 0.25 = 0.25 and are 0.08 wide, matching the band's radius and thickness.
        Box(0.25f, 0.45f, 0.33f, 0.57f, m);
        Box(0.67f, 0.45f, 0.75f, 0.57f, m);
        Box(0.16f, 0.06f, 0.84f, 0.50f, m, 0.07f);
        Disc(0.5f, 0.32f, 0.07f, d);
        Poly({{0.46f, 0.30f}, {0.44f, 0.14f}, {0.56f, 0.14f}, {0.54f, 0.30f}}, d);
    } else if (name == "home") {
        Box(0.66f, 0.62f, 0.77f, 0.88f, m);
        Poly({{0.06f, 0.52f}, {0.94f, 0.52f}, {0.5f, 0.93f}}, m);
        Box(0.18f, 0.06f, 0.82f, 0.56f, m);
        Box(0.41f, 0.06f, 0.59f, 0.36f, d, 0.03f);
    } else if (name == "pause") {
        Box(0.20f, 0.14f, 0.41f, 0.86f, m, 0.05f);
        Box(0.59f, 0.14f, 0.80f, 0.86f, m, 0.05f);
    } else if (name == "play") {
        Poly({{0.26f, 0.12f}, {0.88f, 0.5f}, {0.26f, 0.88f}}, m);
    } else if (name == "sound") {
        Speaker();
        Band(0.52f, 0.5f, 0.2f, 0.065f, -50, 50, m);
        Band(0.52f, 0.5f, 0.36f, 0.065f, -50, 50, m);
    } else if (name == "sound_off") {
        Speaker();
        Lines({{0.62f, 0.34f}, {0.90f, 0.66f}}, 0.08f, m);
        Lines({{0.62f, 0.66f}, {0.90f, 0.34f}}, 0.08f, m);
    } else if (name == "shuffle") {
        Lines({{0.08f, 0.28f}, {0.30f, 0.28f}, {0.62f, 0.72f}, {0.78f, 0.72f}}, 0.08f, m);
        Lines({{0.08f, 0.72f}, {0.30f, 0.72f}, {0.62f, 0.28f}, {0.78f, 0.28f}}, 0.08f, m);
        // The arrowheads start at 0.76, before the lines end at 0.78, so the two overlap.
        Poly({{0.76f, 0.86f}, {0.76f, 0.58f}, {0.94f, 0.72f}}, m);
        Poly({{0.76f, 0.42f}, {0.76f, 0.14f}, {0.94f, 0.28f}}, m);
    } else if (name == "bulb") {
        Disc(0.5f, 0.62f, 0.31f, m);
        Poly({{0.34f, 0.44f}, {0.40f, 0.28f}, {0.60f, 0.28f}, {0.66f, 0.44f}}, m);
        Box(0.38f, 0.08f, 0.62f, 0.28f, d, 0.04f);
        Lines({{0.42f, 0.42f}, {0.5f, 0.58f}, {0.58f, 0.42f}}, 0.035f, d);
    } else if (name == "jar") {
        Box(0.16f, 0.04f, 0.84f, 0.78f, m, 0.13f);
        Box(0.28f, 0.74f, 0.72f, 0.86f, m);
        Box(0.22f, 0.84f, 0.78f, 0.97f, d, 0.03f);
        Box(0.26f, 0.20f, 0.34f, 0.60f, d, 0.04f);
    } else if (name == "close") {
        Lines({{0.2f, 0.2f}, {0.8f, 0.8f}}, 0.15f, m);
        Lines({{0.2f, 0.8f}, {0.8f, 0.2f}}, 0.15f, m);
    } else if (name == "back") {
        Lines({{0.36f, 0.5f}, {0.88f, 0.5f}}, 0.13f, m);
        Poly({{0.08f, 0.5f}, {0.46f, 0.16f}, {0.46f, 0.84f}}, m);
    } else if (name == "check") {
        Lines({{0.14f, 0.52f}, {0.40f, 0.24f}, {0.88f, 0.78f}}, 0.15f, m);
    } else if (name == "gift") {
        // The loops come first so that the lid covers their lower edge: they reach down to 0.80 -
        // 0.12 = 0.68 and the lid's top is at 0.72. The ribbon goes last, over box and lid.
        Band(0.37f, 0.80f, 0.12f, 0.05f, 0, 360, d);
        Band(0.63f, 0.80f, 0.12f, 0.05f, 0, 360, d);
        Box(0.14f, 0.06f, 0.86f, 0.56f, m);
        Box(0.08f, 0.54f, 0.92f, 0.72f, m, 0.02f);
        Box(0.44f, 0.06f, 0.56f, 0.72f, d);
    } else if (name == "video") {
        Box(0.04f, 0.22f, 0.66f, 0.78f, m, 0.08f);
        Poly({{0.66f, 0.42f}, {0.96f, 0.22f}, {0.96f, 0.78f}, {0.66f, 0.58f}}, m);
        Poly({{0.27f, 0.35f}, {0.49f, 0.5f}, {0.27f, 0.65f}}, d);
    } else if (name == "share") {
        Lines({{0.24f, 0.5f}, {0.74f, 0.80f}}, 0.07f, m);
        Lines({{0.24f, 0.5f}, {0.74f, 0.20f}}, 0.07f, m);
        Disc(0.24f, 0.5f, 0.14f, m);
        Disc(0.74f, 0.80f, 0.14f, m);
        Disc(0.74f, 0.20f, 0.14f, m);
    } else if (name == "trophy") {
        Band(0.23f, 0.70f, 0.15f, 0.06f, 90, 270, m);
        Band(0.77f, 0.70f, 0.15f, 0.06f, -90, 90, m);
        // The bowl is a flat rim closed by the lower half of an ellipse: the angle runs from 180
        // to 360 degrees, from (0.24, 0.64) through the bottom (0.5, 0.32) to (0.76, 0.64). The
        // stem below reaches up to 0.36, into the bowl.
        std::vector<Vec2> bowl{P(0.76f, 0.92f), P(0.24f, 0.92f)};
        for (int i = 0; i <= 16; ++i) {
            float a = (180.f + 180.f * i / 16) * 3.14159265f / 180.f;
            bowl.push_back(P(0.5f + 0.26f * std::cos(a), 0.64f + 0.32f * std::sin(a)));
        }
        shapes_.FillPolygon(frame_, bowl, m);
        Box(0.45f, 0.18f, 0.55f, 0.36f, m);
        Box(0.28f, 0.04f, 0.72f, 0.20f, m, 0.03f);
        Star(0.5f, 0.66f, 0.13f, 0.06f, d);
    } else if (name == "gamepad") {
        Box(0.04f, 0.24f, 0.96f, 0.76f, m, 0.22f);
        Box(0.16f, 0.45f, 0.40f, 0.55f, d);
        Box(0.23f, 0.38f, 0.33f, 0.62f, d);
        Disc(0.68f, 0.57f, 0.065f, d);
        Disc(0.80f, 0.45f, 0.065f, d);
    } else if (name == "heart") {
        Disc(0.31f, 0.64f, 0.21f, m);
        Disc(0.69f, 0.64f, 0.21f, m);
        // The side corners lie just inside the discs, about 0.207 from a centre with radius 0.21,
        // and the upper corner is hidden where the discs overlap, so only the lower point shows.
        Poly({{0.115f, 0.57f}, {0.5f, 0.08f}, {0.885f, 0.57f}, {0.5f, 0.66f}}, m);
    } else if (name == "plate") {
        Disc(0.5f, 0.5f, 0.47f, m);
        Band(0.5f, 0.5f, 0.33f, 0.04f, 0, 360, d);
    } else if (name == "chef_hat") {
        Disc(0.28f, 0.62f, 0.19f, m);
        Disc(0.72f, 0.62f, 0.19f, m);
        Disc(0.5f, 0.72f, 0.23f, m);
        Box(0.28f, 0.12f, 0.72f, 0.56f, m);
        Box(0.28f, 0.12f, 0.72f, 0.24f, d);
    } else {
        Disc(0.5f, 0.5f, 0.47f, m);
        return false;
    }
    return true;
}

}  // namespace lumora
