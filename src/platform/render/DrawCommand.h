#pragma once
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "platform/render/Sprite.h"

namespace lumora {

class SceneObject;

// What one frame draws, in canvas units, back to front. The headless backend keeps it for
// tests; the SDL backend rasterises it.
struct DrawCommand {
    enum class Kind { Sprite, Text, Line, Particle };
    Kind kind = Kind::Sprite;
    const SceneObject* source = nullptr;  // object that produced it
    Vec2 corners[4];      // lower-left, upper-left, upper-right, lower-right (Sprite, Text)
    float rotation = 0;   // degrees
    Color color;          // includes group opacity
    const Sprite* sprite = nullptr;
    float fillAmount = 1;     // horizontal fill from the left (Image fill)
    int fillMethod = 0;       // 0 horizontal, 1 vertical, 2 radial
    // Text
    std::string text;
    float fontSize = 0;   // canvas units
    int alignH = 1;       // 0 left, 1 centre, 2 right
    int alignV = 1;       // 0 bottom, 1 middle, 2 top
    bool bold = true;
    // Line and particles: points in canvas units; colours per point
    std::vector<Vec2> points;
    std::vector<Color> pointColors;
    float width = 0;      // line width or particle size
    // Clipping rectangle in canvas units (scroll views); w == 0 means none.
    Rect clip;

    // Back to a default command, keeping the storage of its text and point lists.
    void Reset();
};

}  // namespace lumora
