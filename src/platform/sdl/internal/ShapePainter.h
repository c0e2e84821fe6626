#pragma once
#include <functional>
#include <vector>

#include "platform/Math2D.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/internal/CanvasView.h"
#include "platform/sdl/internal/QuadFrame.h"
#include "platform/sdl/internal/TriangleBatch.h"

namespace lumora {

// Draws the procedural shapes into a triangle batch: sprite shapes with fill, gradient and
// outline, thick lines with round joins, dots; plus local-frame primitives used by the icons.
class ShapePainter {
public:
    ShapePainter(TriangleBatch& batch, const CanvasView& view) : batch_(batch), view_(view) {}

    // Rect, RoundedRect, Circle and Ring sprites (and a plain rectangle when sprite is null).
    void DrawShape(const DrawCommand& cmd, const QuadFrame& frame);
    // A polyline with per-point colours, round joins and caps.
    void DrawLine(const std::vector<Vec2>& canvasPoints, const std::vector<Color>& colors, Color fallback,
                  float width);
    void DrawDot(Vec2 canvasCenter, float diameter, SDL_Color color);

    // Primitives in a local frame (canvas units).
    void FillPolygon(const QuadFrame& f, const std::vector<Vec2>& local, SDL_Color color);
    void FillEllipse(const QuadFrame& f, Vec2 center, float rx, float ry, SDL_Color color);
    void FillRoundedRect(const QuadFrame& f, Rect r, float radius, SDL_Color color);
    // A fan around a centre point (for star-shaped, non-convex outlines such as a star).
    void FillFan(const QuadFrame& f, Vec2 center, const std::vector<Vec2>& outline, SDL_Color color);
    // Degrees counter-clockwise from +x; thickness grows inwards from the radius.
    void Arc(const QuadFrame& f, Vec2 center, float radius, float thickness, float fromDeg, float toDeg,
             SDL_Color color);
    void Stroke(const QuadFrame& f, const std::vector<Vec2>& local, float width, SDL_Color color);

    // Outline points of the basic shapes in local units.
    static std::vector<Vec2> EllipsePoints(Vec2 center, float rx, float ry, int segments);
    static std::vector<Vec2> RoundedRectPoints(Rect r, float radius, int segmentsPerCorner);
    // Clips a convex polygon to the part of the image a fill amount shows. Radial fill sweeps
    // clockwise from the top; it returns one convex piece per quarter turn.
    static std::vector<std::vector<Vec2>> ClipToFill(const std::vector<Vec2>& polygon, float w, float h,
                                                      int method, float amount);

    int SegmentsFor(float radiusPixels) const;

private:
    void FillLocal(const QuadFrame& f, const std::vector<Vec2>& local,
                   const std::function<SDL_Color(Vec2)>& colorAt);
    void EllipseBand(const QuadFrame& f, Vec2 center, float rx, float ry, float thickness, float fromDeg,
                     float toDeg, SDL_Color color);
    TriangleBatch& batch_;
    const CanvasView& view_;
};

}  // namespace lumora
