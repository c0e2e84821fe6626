#pragma once
#include <string>

#include "platform/Math2D.h"
#include "platform/render/DrawList.h"

namespace lumora {

// Writes the shapes of a draw list as an SVG picture of one area of the canvas: the scalable
// twin of what the backends paint, for icons. It draws the shape sprites and the registered
// icons; text, glyphs, lines, particles, gradients, clipping and part-filled images it refuses
// with a reason rather than drawing them wrong.
class SvgPainter {
public:
    // `area` is in canvas units, y up; the picture's view box is that area, one unit a canvas unit.
    static bool Write(const DrawList& list, const Rect& area, std::string& svg, std::string* error);
};

}  // namespace lumora
