#pragma once
#include <string>

#include "platform/Math2D.h"

namespace lumora {

// Artwork is drawn procedurally by the backend. A sprite says which shape to draw inside the
// image's rectangle; the image's colour tints it.
enum class SpriteShape {
    Rect,         // plain filled rectangle
    RoundedRect,  // rounded corners, radius in canvas units
    Circle,       // ellipse filling the rectangle
    Ring,         // circle outline, thickness = radius field
    Glyph,        // a text glyph (letter artwork): `text` drawn to fill the rectangle
    Icon,         // a named vector icon: `text` is the icon name (see IconRegistry)
};

struct Sprite {
    std::string name;  // unique, for tests and debugging ("letter_a", "cell_hidden")
    SpriteShape shape = SpriteShape::Rect;
    float radius = 0;       // corner radius or ring thickness
    std::string text;       // glyph letters or icon name
    Color secondary{0, 0, 0, 0};  // optional second colour (outline, icon detail, gradient end)
    float outline = 0;      // outline thickness in canvas units (secondary colour)
    bool gradient = false;  // vertical gradient from the image colour (top) to `secondary` (bottom)
};

// Icon names are the game's: it registers a painter for each (IconRegistry). Unknown names
// draw a filled circle.

}  // namespace lumora
