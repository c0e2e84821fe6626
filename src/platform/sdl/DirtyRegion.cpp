/*
 * Finds the pixel rectangle in which two draw lists differ. Changed compares the clear colours,
 * skips the equal commands at both ends of the lists, unites the Bounds of what remains in each
 * list and clips the result to the target. Bounds collects padded pixel points in a Box, which
 * rounds outwards to whole pixels.
 */
#include "platform/sdl/DirtyRegion.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/DrawListPainter.h"

namespace lumora {

namespace {

constexpr float kEdgePad = 3;  // soft fringes and rounding, pixels

struct Box {
    // Starts inside out, so the first point added sets all four sides and an untouched box counts
    // as empty.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(Vec2 p, float pad) {
        x0 = std::min(x0, p.x - pad);
        y0 = std::min(y0, p.y - pad);
        x1 = std::max(x1, p.x + pad);
        y1 = std::max(y1, p.y + pad);
    }
    bool empty() const { return x1 < x0 || y1 < y0; }
    SDL_Rect ToRect() const {
        if (empty()) return {0, 0, 0, 0};
        // Rounds outwards so that partly covered pixels are included: 1.2 to 3.1 becomes x 1 with
        // width 3.
        int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
        int ix1 = int(std::ceil(x1)), iy1 = int(std::ceil(y1));
        return {ix0, iy0, ix1 - ix0, iy1 - iy0};
    }
};

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    // An empty rectangle must not pull the union towards its origin; Changed starts from one at
    // (0, 0).
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

}  // namespace

// Rectangles that only share an edge do not intersect: x 0 with width 10 misses one starting at x
// 10.
bool DirtyRegion::Intersects(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

SDL_Rect DirtyRegion::Bounds(const DrawCommand& cmd, const CanvasView& view) {
    Box box;
    switch (cmd.kind) {
        case DrawCommand::Kind::Sprite:
        case DrawCommand::Kind::Text: {
            Vec2 a = cmd.corners[0], b = cmd.corners[2];
            float size = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y)) * view.scale;
            // Icons may reach a little past their box; text rendered larger than its box is
            // centred on it, so allow one font size around it.
            float pad = kEdgePad + (cmd.kind == DrawCommand::Kind::Text ? cmd.fontSize * view.scale : size * 0.1f);
            for (const Vec2& c : cmd.corners) box.Add(view.ToPixels(c), pad);
            break;
        }
        case DrawCommand::Kind::Line:
        case DrawCommand::Kind::Particle: {
            float pad = kEdgePad + cmd.width * view.scale;
            for (const Vec2& p : cmd.points) box.Add(view.ToPixels(p), pad);
            break;
        }
    }
    return box.ToRect();
}

bool DirtyRegion::Changed(const DrawList& before, const DrawList& after, const CanvasView& view, SDL_Rect& out) {
    const SDL_Rect target{0, 0, view.width, view.height};
    // A new clear colour can affect every pixel, so that case reports the whole target.
    out = target;
    if (!(before.clearColor == after.clearColor)) return true;
    const size_t nb = before.commands.size(), na = after.commands.size();
    // Only the stretch between the common head and the common tail of the two lists differs.
    size_t head = 0;
    while (head < nb && head < na && DrawListPainter::SameCommand(before.commands[head], after.commands[head])) ++head;
    size_t tail = 0;
    // The tail may use only what the head left over, so no command is matched twice: going from
    // one command to two equal copies gives head 1 and tail 0, and the extra copy counts as a
    // change.
    while (tail < nb - head && tail < na - head &&
           DrawListPainter::SameCommand(before.commands[nb - 1 - tail], after.commands[na - 1 - tail]))
        ++tail;
    if (head + tail == nb && head + tail == na) return false;
    SDL_Rect dirty{0, 0, 0, 0};
    // The old commands count as well, because the places they leave must be repainted.
    for (size_t i = head; i < nb - tail; ++i) dirty = Union(dirty, Bounds(before.commands[i], view));
    for (size_t i = head; i < na - tail; ++i) dirty = Union(dirty, Bounds(after.commands[i], view));
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&dirty, &target, &clipped)) {
        // The differences lie wholly off screen: nothing visible changed.
        out = {0, 0, 0, 0};
        return false;
    }
    out = clipped;
    return true;
}

}  // namespace lumora
