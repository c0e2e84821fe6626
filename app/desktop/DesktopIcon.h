#pragma once
#include <string>

#include "platform/Math2D.h"
#include "platform/render/DrawList.h"

namespace lumora {

// The game's icon on the desktop: the intro's chef's-hat badge alone on a transparent square,
// painted by the game's own painters (a PNG through the SDL rasterizer, or an SVG).
class DesktopIcon {
public:
    // The badge drawn by a headless frame, centred on the canvas, in the current engine context
    // (it loads a scene of its own there).
    static DrawList Badge();
    // The square of the canvas the badge fills.
    static Rect Area();
    // Each paints in an engine context of its own.
    static bool WritePng(int size, const std::string& path, std::string* error);
    static bool WriteSvg(const std::string& path, std::string* error);
    // For launchers that cut icons to their own shape (a web app's "maskable" icon): the badge
    // inside the middle 80 % circle every such shape keeps, on a square of `background`.
    static bool WriteMaskablePng(int size, Color background, const std::string& path, std::string* error);
};

}  // namespace lumora
