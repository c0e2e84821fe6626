#include "platform/sdl/internal/TriangleBatch.h"

#include <algorithm>

#include <cmath>

namespace lumora {

namespace {

constexpr float kFringe = 0.5f;  // half the soft edge width, pixels

Vec2 Normalized(Vec2 v) {
    float len = v.Length();
    return len > 1e-6f ? v / len : Vec2{0, 0};
}

SDL_Color Transparent(SDL_Color c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

SDL_Color TriangleBatch::ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

int TriangleBatch::Add(Vec2 p, SDL_Color c) {
    SDL_Vertex v{};
    v.position = {p.x, p.y};
    v.color = c;
    vertices_.push_back(v);
    return static_cast<int>(vertices_.size()) - 1;
}

void TriangleBatch::Triangle(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc) {
    indices_.push_back(Add(a, ca));
    indices_.push_back(Add(b, cb));
    indices_.push_back(Add(c, cc));
}

void TriangleBatch::FillConvex(const std::vector<Vec2>& points, SDL_Color color, bool soft) {
    FillConvex(points, std::vector<SDL_Color>(points.size(), color), soft);
}

void TriangleBatch::FillConvex(const std::vector<Vec2>& pts, const std::vector<SDL_Color>& colors, bool soft) {
    Fill(pts, colors, soft, nullptr);
}

void TriangleBatch::FillStarShaped(const std::vector<Vec2>& points, Vec2 center, SDL_Color color) {
    Fill(points, std::vector<SDL_Color>(points.size(), color), true, &center);
}

void TriangleBatch::Fill(const std::vector<Vec2>& pts, const std::vector<SDL_Color>& colors, bool soft,
                         const Vec2* center) {
    const size_t n = pts.size();
    if (n < 3 || colors.size() < n) return;
    float area = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area) < 1e-4f) return;
    if (!soft) {
        int base = static_cast<int>(vertices_.size());
        for (size_t i = 0; i < n; ++i) Add(pts[i], colors[i]);
        ZigZag(base, n);
        return;
    }
    // Outward vertex normals: the sign of the area tells the winding.
    const float outward = area > 0 ? 1.f : -1.f;
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        Vec2 e0 = Normalized(cur - prev), e1 = Normalized(next - cur);
        Vec2 n0{e0.y * outward, -e0.x * outward}, n1{e1.y * outward, -e1.x * outward};
        Vec2 avg = Normalized(n0 + n1);
        float cosHalf = avg.x * n1.x + avg.y * n1.y;
        // Miter length, capped so that sharp corners do not spike.
        float miter = cosHalf > 0.25f ? 1.f / cosHalf : 4.f;
        normals[i] = avg * miter;
    }
    int inner = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < n; ++i) Add(pts[i] - normals[i] * kFringe, colors[i]);
    int outer = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < n; ++i) Add(pts[i] + normals[i] * kFringe, Transparent(colors[i]));
    if (center) {
        int c = Add(*center, colors[0]);
        for (size_t i = 0; i < n; ++i)
            indices_.insert(indices_.end(), {c, inner + static_cast<int>(i), inner + static_cast<int>((i + 1) % n)});
    } else {
        ZigZag(inner, n);
    }
    for (size_t i = 0; i < n; ++i) {
        int a = static_cast<int>(i), b = static_cast<int>((i + 1) % n);
        indices_.insert(indices_.end(), {inner + a, outer + a, outer + b, inner + a, outer + b, inner + b});
    }
}

void TriangleBatch::ZigZag(int base, size_t n) {
    // Triangles that walk across the polygon from both sides at once (points 0, 1, n-1, 2,
    // n-2, ...): each is a narrow band. A fan from one corner makes long slivers whose boxes all
    // cover the whole shape, and the software rasteriser pays for every box.
    if (n < 3) return;
    if (n < kZigZagFrom) {
        for (size_t i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {base, base + int(i), base + int(i) + 1});
        return;
    }
    size_t lo = 1, hi = n - 1;
    int a = base, b = base + int(lo++);
    bool takeHigh = true;
    while (lo <= hi) {
        int c = base + int(takeHigh ? hi-- : lo++);
        // Every triangle keeps the outline's winding: the rasteriser's edge rule then gives each
        // pixel on a shared edge to exactly one side.
        if (takeHigh)
            indices_.insert(indices_.end(), {a, b, c});
        else
            indices_.insert(indices_.end(), {a, c, b});
        a = b;
        b = c;
        takeHigh = !takeHigh;
    }
}

void TriangleBatch::FillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, SDL_Color color,
                             bool closed) {
    const size_t n = std::min(outer.size(), inner.size());
    if (n < 2) return;
    const SDL_Color clear = Transparent(color);
    // Four rows per station: outer fringe, outer edge, inner edge, inner fringe.
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = Normalized(outer[i] - inner[i]);
        Add(outer[i] + d * kFringe, clear);
        Add(outer[i] - d * kFringe, color);
        Add(inner[i] + d * kFringe, color);
        Add(inner[i] - d * kFringe, clear);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        int a = base + static_cast<int>(i) * 4;
        int b = base + static_cast<int>((i + 1) % n) * 4;
        for (int row = 0; row < 3; ++row)
            indices_.insert(indices_.end(), {a + row, b + row, b + row + 1, a + row, b + row + 1, a + row + 1});
    }
}

bool TriangleBatch::Visible(float x0, float y0, float x1, float y1) const {
    if (!renderer_ || !SDL_RenderIsClipEnabled(renderer_)) return true;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    return x1 > clip.x && x0 < clip.x + clip.w && y1 > clip.y && y0 < clip.y + clip.h;
}

void TriangleBatch::VisibleRows(int& first, int& end) const {
    if (!renderer_ || !SDL_RenderIsClipEnabled(renderer_)) return;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    first = std::max(first, clip.y);
    end = std::min(end, clip.y + clip.h);
}

void TriangleBatch::FillRect(const SDL_Rect& rect, SDL_Color color) {
    if (rect.w <= 0 || rect.h <= 0 || color.a == 0 || !renderer_) return;
    Flush();
    // An opaque colour needs no blending: the fill becomes a plain copy.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &rect);
    if (color.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void TriangleBatch::Flush() {
    if (!indices_.empty() && renderer_)
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

}  // namespace lumora
