#include "platform/sdl/internal/DirtyRegion.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/internal/DrawListPainter.h"

namespace lumora {

namespace {

constexpr float kEdgePad = 3;  // soft fringes and rounding, pixels

struct Box {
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
        int ix0 = int(std::floor(x0)), iy0 = int(std::floor(y0));
        int ix1 = int(std::ceil(x1)), iy1 = int(std::ceil(y1));
        return {ix0, iy0, ix1 - ix0, iy1 - iy0};
    }
};

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

// The marked tiles of a grid over the target as rectangles: each row's runs of marked tiles,
// a run joined to the one above it when both span the same columns.
std::vector<SDL_Rect> TileBands(const std::vector<SDL_Rect>& rects, const SDL_Rect& target) {
    const int t = DirtyRegion::kTile;
    const int cols = (target.w + t - 1) / t, rows = (target.h + t - 1) / t;
    std::vector<unsigned char> marked(static_cast<size_t>(cols) * rows, 0);
    for (const SDL_Rect& r : rects) {
        const int c0 = r.x / t, c1 = (r.x + r.w - 1) / t, r0 = r.y / t, r1 = (r.y + r.h - 1) / t;
        for (int y = r0; y <= r1; ++y)
            for (int x = c0; x <= c1; ++x) marked[static_cast<size_t>(y) * cols + x] = 1;
    }
    std::vector<SDL_Rect> bands;
    std::vector<size_t> above;  // bands that ended on the previous row
    for (int y = 0; y < rows; ++y) {
        std::vector<size_t> here;
        for (int x = 0; x < cols;) {
            if (!marked[static_cast<size_t>(y) * cols + x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < cols && marked[static_cast<size_t>(y) * cols + end]) ++end;
            SDL_Rect run{x * t, y * t, (end - x) * t, t};
            bool joined = false;
            for (size_t b : above)
                if (bands[b].x == run.x && bands[b].w == run.w) {
                    bands[b].h += t;
                    here.push_back(b);
                    joined = true;
                    break;
                }
            if (!joined) {
                here.push_back(bands.size());
                bands.push_back(run);
            }
            x = end;
        }
        above = std::move(here);
    }
    for (SDL_Rect& b : bands) SDL_IntersectRect(&b, &target, &b);
    return bands;
}

// Two lines drawn alike but for their points (and the points' colours).
bool SameLineStyle(const DrawCommand& x, const DrawCommand& y) {
    return x.kind == DrawCommand::Kind::Line && y.kind == DrawCommand::Kind::Line && x.color == y.color &&
           x.width == y.width && x.clip == y.clip && x.pointColors.empty() == y.pointColors.empty();
}

bool SamePointColor(const DrawCommand& x, const DrawCommand& y, size_t i) {
    const bool hasX = i < x.pointColors.size(), hasY = i < y.pointColors.size();
    return hasX == hasY && (!hasX || x.pointColors[i] == y.pointColors[i]);
}

}  // namespace

bool DirtyRegion::Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.w > 0 && outer.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

bool DirtyRegion::OpaqueInterior(const DrawCommand& cmd, const CanvasView& view, SDL_Rect& out) {
    const Sprite* s = cmd.sprite;
    if (cmd.kind != DrawCommand::Kind::Sprite || cmd.color.a < 1 || cmd.fillAmount < 1 || cmd.rotation != 0) return false;
    if (s && s->shape != SpriteShape::Rect && s->shape != SpriteShape::RoundedRect) return false;
    if (s && s->gradient && s->secondary.a < 1) return false;
    const Vec2* c = cmd.corners;  // lower-left, upper-left, upper-right, lower-right
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[0].y != c[3].y || c[1].y != c[2].y) return false;
    // Corners and outline are left out whole; the edge pad covers soft fringes and rounding.
    const float inset = (s ? std::max(0.f, s->radius) + std::max(0.f, s->outline) : 0.f) * view.scale + kEdgePad;
    Vec2 a = view.ToPixels(c[1]), b = view.ToPixels(c[3]);
    const float x0 = std::min(a.x, b.x) + inset, x1 = std::max(a.x, b.x) - inset;
    const float y0 = std::min(a.y, b.y) + inset, y1 = std::max(a.y, b.y) - inset;
    const int ix0 = int(std::ceil(x0)), iy0 = int(std::ceil(y0)), ix1 = int(std::floor(x1)), iy1 = int(std::floor(y1));
    if (ix1 <= ix0 || iy1 <= iy0) return false;
    out = {ix0, iy0, ix1 - ix0, iy1 - iy0};
    if (cmd.clip.w > 0 && cmd.clip.h > 0) {
        Vec2 p = view.ToPixels({cmd.clip.x, cmd.clip.y + cmd.clip.h}), q = view.ToPixels({cmd.clip.x + cmd.clip.w, cmd.clip.y});
        const SDL_Rect clip{int(std::ceil(p.x)), int(std::ceil(p.y)), int(std::floor(q.x)) - int(std::ceil(p.x)),
                            int(std::floor(q.y)) - int(std::ceil(p.y))};
        if (!SDL_IntersectRect(&out, &clip, &out)) return false;
    }
    return true;
}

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
        case DrawCommand::Kind::Line: {
            float pad = kEdgePad + cmd.width * view.scale;
            for (const Vec2& p : cmd.points) box.Add(view.ToPixels(p), pad);
            break;
        }
        case DrawCommand::Kind::Particle: {
            // A dot (or a particle's sprite) is `width` across, centred on its point.
            float pad = kEdgePad + cmd.width * view.scale / 2;
            for (const Vec2& p : cmd.points) box.Add(view.ToPixels(p), pad);
            break;
        }
    }
    return box.ToRect();
}

bool DirtyRegion::Changed(const DrawList& before, const DrawList& after, const CanvasView& view,
                          std::vector<SDL_Rect>& out) {
    const SDL_Rect target{0, 0, view.width, view.height};
    out.clear();
    if (!(before.clearColor == after.clearColor)) {
        out.push_back(target);
        return true;
    }
    const size_t nb = before.commands.size(), na = after.commands.size();
    // Only the stretch between the common head and the common tail of the two lists differs.
    size_t head = 0;
    while (head < nb && head < na && DrawListPainter::SameCommand(before.commands[head], after.commands[head])) ++head;
    size_t tail = 0;
    while (tail < nb - head && tail < na - head &&
           DrawListPainter::SameCommand(before.commands[nb - 1 - tail], after.commands[na - 1 - tail]))
        ++tail;
    if (head + tail == nb && head + tail == na) return false;

    auto add = [&](const DrawCommand& cmd) {
        SDL_Rect b = Bounds(cmd, view), visible;
        if (SDL_IntersectRect(&b, &target, &visible)) out.push_back(visible);
    };
    auto addBox = [&](const Box& box) {
        SDL_Rect b = box.ToRect(), visible;
        if (SDL_IntersectRect(&b, &target, &visible)) out.push_back(visible);
    };
    // A line that only moved its end (the swipe's trail following the finger): the segments
    // from the first moved point on, each on its own, not the box round the whole line.
    auto addChange = [&](const DrawCommand& x, const DrawCommand& y) {
        if (!SameLineStyle(x, y)) {
            add(x);
            add(y);
            return;
        }
        size_t k = 0;
        const size_t common = std::min(x.points.size(), y.points.size());
        while (k < common && x.points[k] == y.points[k] && SamePointColor(x, y, k)) ++k;
        const size_t from = k > 0 ? k - 1 : 0;  // the segment into the first moved point changed too
        const float pad = kEdgePad + x.width * view.scale;
        for (const DrawCommand* line : {&x, &y}) {
            const auto& pts = line->points;
            for (size_t i = from; i < pts.size(); ++i) {
                Box box;
                box.Add(view.ToPixels(pts[i]), pad);
                if (i + 1 < pts.size()) box.Add(view.ToPixels(pts[i + 1]), pad);
                addBox(box);
            }
        }
    };
    // Between them the same objects usually draw in the same order: walk them object by object
    // so a still picture between two moving parts is not repainted. Where an object appeared or
    // went (a trail's sparkle, a letter picked), the walk skips it on that side and meets the
    // other list again; the two stay in order, so whatever is left unmarked looks the same.
    size_t i = head, j = head;
    const size_t endB = nb - tail, endA = na - tail;
    auto runEnd = [](const DrawList& list, size_t from, size_t end) {
        size_t k = from + 1;
        while (k < end && list.commands[k].source == list.commands[from].source) ++k;
        return k;
    };
    constexpr size_t kNoMeet = ~size_t{0};
    auto ahead = [](const DrawList& list, size_t from, size_t end, const SceneObject* source) {
        const size_t reach = std::min(end, from + kResyncReach);
        for (size_t k = from; k < reach; ++k)
            if (list.commands[k].source == source) return k - from;
        return kNoMeet;
    };
    while (i < endB && j < endA) {
        if (before.commands[i].source != after.commands[j].source) {
            const size_t lost = ahead(before, i, endB, after.commands[j].source);
            const size_t gained = ahead(after, j, endA, before.commands[i].source);
            if (lost == kNoMeet && gained == kNoMeet) break;
            if (gained == kNoMeet || (lost != kNoMeet && lost <= gained))
                for (const size_t stop = i + lost; i < stop; ++i) add(before.commands[i]);
            else
                for (const size_t stop = j + gained; j < stop; ++j) add(after.commands[j]);
            continue;
        }
        const size_t ib = runEnd(before, i, endB), ja = runEnd(after, j, endA);
        if (ib - i == ja - j) {
            for (; i < ib; ++i, ++j)
                if (!DrawListPainter::SameCommand(before.commands[i], after.commands[j]))
                    addChange(before.commands[i], after.commands[j]);
        } else {
            for (; i < ib; ++i) add(before.commands[i]);
            for (; j < ja; ++j) add(after.commands[j]);
        }
    }
    for (; i < endB; ++i) add(before.commands[i]);
    for (; j < endA; ++j) add(after.commands[j]);
    // The common tail is drawn over every difference in both pictures: what changes under an
    // opaque part of it (a pop-up's panel) shows in neither.
    std::vector<SDL_Rect> covers;
    for (size_t k = na - tail; k < na; ++k) {
        SDL_Rect inner;
        if (OpaqueInterior(after.commands[k], view, inner)) covers.push_back(inner);
    }
    if (!covers.empty())
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [&](const SDL_Rect& r) {
                                     return std::any_of(covers.begin(), covers.end(),
                                                        [&](const SDL_Rect& c) { return Contains(c, r); });
                                 }),
                  out.end());
    if (out.empty()) return false;  // the differences lie wholly off screen or out of sight
    if (out.size() > kMaxSorted) {
        // A scroll, a new screen or many small movers: whole tiles, no time spent sorting.
        out = TileBands(out, target);
        return true;
    }

    // Merge overlapping rectangles, then the pair that grows least, until few are left.
    auto area = [](const SDL_Rect& r) { return long(r.w) * r.h; };
    for (;;) {
        size_t bi = 0, bj = 0;
        long bestGrowth = -1;
        bool overlapping = false;
        for (size_t i = 0; i < out.size() && !overlapping; ++i)
            for (size_t j = i + 1; j < out.size(); ++j) {
                SDL_Rect u = Union(out[i], out[j]);
                long growth = area(u) - area(out[i]) - area(out[j]);
                if (Intersects(out[i], out[j])) {
                    bi = i, bj = j, overlapping = true;
                    break;
                }
                if (bestGrowth < 0 || growth < bestGrowth) bi = i, bj = j, bestGrowth = growth;
            }
        if (!overlapping && out.size() <= kMaxRegions) break;
        if (out.size() < 2) break;
        out[bi] = Union(out[bi], out[bj]);
        out.erase(out.begin() + long(bj));
    }
    return true;
}

size_t DirtyRegion::CommonHead(const DrawList& before, const DrawList& after) {
    const size_t n = std::min(before.commands.size(), after.commands.size());
    size_t head = 0;
    while (head < n && DrawListPainter::SameCommand(before.commands[head], after.commands[head])) ++head;
    return head;
}

bool DirtyRegion::Changed(const DrawList& before, const DrawList& after, const CanvasView& view, SDL_Rect& out) {
    std::vector<SDL_Rect> regions;
    out = {0, 0, 0, 0};
    if (!Changed(before, after, view, regions)) return false;
    for (const SDL_Rect& r : regions) out = Union(out, r);
    return true;
}

}  // namespace lumora
