#pragma once
#include <string>

#include "platform/render/IconPen.h"
#include "platform/sdl/internal/ShapePainter.h"

namespace lumora {

// Draws a named icon with the painter the game registered for it (IconRegistry), fitted into
// the largest square of the rectangle.
class IconPainter : public IconPen {
public:
    IconPainter(ShapePainter& shapes, const QuadFrame& frame, Color main, Color detail);
    // False when the name is not a registered icon (a filled circle is drawn then).
    bool Draw(const std::string& name);

    Color main() const override { return main_; }
    Color detail() const override { return detail_; }
    void Poly(const std::vector<UV>& pts, Color c) override;
    void Box(float u0, float v0, float u1, float v1, Color c, float radius = 0) override;
    void Disc(float u, float v, float r, Color c) override;
    void Band(float u, float v, float r, float t, float fromDeg, float toDeg, Color c) override;
    void Lines(const std::vector<UV>& pts, float width, Color c) override;
    void Star(float cu, float cv, float outer, float inner, Color c) override;

private:
    Vec2 P(float u, float v) const { return {ox_ + u * side_, oy_ + v * side_}; }
    std::vector<Vec2> Local(const std::vector<UV>& pts) const;

    ShapePainter& shapes_;
    const QuadFrame& frame_;
    Color main_, detail_;
    float ox_ = 0, oy_ = 0, side_ = 0;
};

}  // namespace lumora
