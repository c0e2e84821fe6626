#pragma once
#include <vector>

#include <SDL.h>

#include "platform/Math2D.h"

namespace lumora {

// Collects coloured triangles in pixel space and sends them in one SDL_RenderGeometry call.
// Filled shapes get a soft one-pixel edge (a fringe fading to transparent) so that they look
// antialiased on any renderer, the software one included.
class TriangleBatch {
public:
    explicit TriangleBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    // A convex polygon (any winding) with one colour per point.
    void FillConvex(const std::vector<Vec2>& points, const std::vector<SDL_Color>& colors, bool soft = true);
    void FillConvex(const std::vector<Vec2>& points, SDL_Color color, bool soft = true);
    // A polygon whose every point is seen from `center` (a star): a fan from there, soft outer edge.
    void FillStarShaped(const std::vector<Vec2>& points, Vec2 center, SDL_Color color);
    // A band between two matching point lists (outer and inner edge of a ring or arc). Open
    // bands get no soft ends.
    void FillBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, SDL_Color color, bool closed);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, SDL_Color ca, SDL_Color cb, SDL_Color cc);

    // An upright rectangle in pixels, straight through the renderer's rectangle fill (after the
    // triangles queued so far): much cheaper than triangles on the software renderer.
    void FillRect(const SDL_Rect& rect, SDL_Color color);
    // The rows a fill can reach under the renderer's clip rectangle: [first, end).
    void VisibleRows(int& first, int& end) const;
    // Whether anything inside the pixel box [x0, x1) x [y0, y1) can show under that clip.
    bool Visible(float x0, float y0, float x1, float y1) const;

    void Flush();
    bool empty() const { return indices_.empty(); }

    static SDL_Color ToSdl(const Color& c);

private:
    int Add(Vec2 p, SDL_Color c);
    // Indices of a convex polygon's interior, points base .. base + n - 1 in outline order.
    void ZigZag(int base, size_t n);
    static constexpr size_t kZigZagFrom = 24;  // fewer points: a plain fan
    void Fill(const std::vector<Vec2>& pts, const std::vector<SDL_Color>& colors, bool soft, const Vec2* center);
    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lumora
