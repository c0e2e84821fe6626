#pragma once
#include <string>
#include <vector>

#include "platform/sdl/ShapePainter.h"

namespace lumora {

// Draws the named icons from simple shapes, fitted into the largest square of the rectangle.
// `main` is the image colour; `detail` picks out inner parts (keyhole, ribbon, lid).
class IconPainter {
public:
    IconPainter(ShapePainter& shapes, const QuadFrame& frame, SDL_Color main, SDL_Color detail);
    // False when the name is not a known icon (a filled circle is drawn then).
    bool Draw(const std::string& name);
    static bool IsKnown(const std::string& name);

private:
    struct UV { float u, v; };
    Vec2 P(float u, float v) const { return {ox_ + u * side_, oy_ + v * side_}; }
    void Poly(std::initializer_list<UV> pts, SDL_Color c);
    void Box(float u0, float v0, float u1, float v1, SDL_Color c, float radius = 0);
    void Disc(float u, float v, float r, SDL_Color c);
    void Band(float u, float v, float r, float t, float from, float to, SDL_Color c);
    void Lines(std::initializer_list<UV> pts, float width, SDL_Color c);
    void Star(float cu, float cv, float outer, float inner, SDL_Color c);
    void Speaker();

    ShapePainter& shapes_;
    const QuadFrame& frame_;
    SDL_Color main_, detail_;
    float ox_ = 0, oy_ = 0, side_ = 0;
};

}  // namespace lumora
