#pragma once
#include <string>

#include "platform/render/IconPen.h"

namespace lumora {

// An icon pen that writes SVG elements instead of triangles. Coordinates are those of the
// sprite's own rectangle (origin at its lower-left corner, y up); the caller wraps the output in
// a group whose transform places that rectangle.
class SvgIconPen : public IconPen {
public:
    SvgIconPen(std::string& out, float width, float height, Color main, Color detail);
    Color main() const override { return main_; }
    Color detail() const override { return detail_; }

    void Poly(const std::vector<UV>& pts, Color c) override;
    void Box(float u0, float v0, float u1, float v1, Color c, float radius = 0) override;
    void Disc(float u, float v, float r, Color c) override;
    void Band(float u, float v, float r, float t, float fromDeg, float toDeg, Color c) override;
    void Lines(const std::vector<UV>& pts, float width, Color c) override;
    void Star(float cu, float cv, float outer, float inner, Color c) override;

    // A number as SVG writes it: at most three decimals, no trailing zeros.
    static std::string Num(float value);
    // ` fill="#rrggbb"` (with `fill-opacity` when not opaque); `attribute` picks fill or stroke.
    static std::string Paint(Color c, const char* attribute = "fill");

private:
    Vec2 P(float u, float v) const { return {ox_ + u * side_, oy_ + v * side_}; }
    std::string Points(const std::vector<UV>& pts) const;

    std::string& out_;
    Color main_, detail_;
    float ox_ = 0, oy_ = 0, side_ = 0;
};

}  // namespace lumora
