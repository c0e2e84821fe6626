#pragma once
#include <vector>

#include "platform/Math2D.h"
#include "platform/render/Sprite.h"

namespace lumora {

// The generic shapes an icon is drawn from, in the unit square of the icon (u to the right,
// v upwards). A backend hands its pen to the painter the game registered for the icon's name.
class IconPen {
public:
    struct UV {
        float u, v;
    };
    virtual ~IconPen() = default;

    // The image colour and the colour that picks out inner parts (keyhole, ribbon, lid).
    virtual Color main() const = 0;
    virtual Color detail() const = 0;

    virtual void Poly(const std::vector<UV>& pts, Color c) = 0;
    // A box from corner (u0, v0) to (u1, v1), its corners rounded by `radius`.
    virtual void Box(float u0, float v0, float u1, float v1, Color c, float radius = 0) = 0;
    virtual void Disc(float u, float v, float r, Color c) = 0;
    // An arc band of thickness `t` inside radius `r`, degrees counter-clockwise from +u.
    virtual void Band(float u, float v, float r, float t, float fromDeg, float toDeg, Color c) = 0;
    virtual void Lines(const std::vector<UV>& pts, float width, Color c) = 0;
    virtual void Star(float cu, float cv, float outer, float inner, Color c) = 0;

    // What every pen shares. The ten points of a five-pointed star, point up, around (cu, cv).
    static std::vector<UV> StarOutline(float cu, float cv, float outer, float inner);
    // The detail colour of an icon sprite drawn in `main`: its secondary colour, else a darker main.
    static Color DetailColor(const Sprite* sprite, Color main);
};

}  // namespace lumora
