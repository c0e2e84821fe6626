#pragma once
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/PngFile.h"

namespace lumora {

// Paints a draw list with SDL's software renderer onto a memory surface: screenshots with no
// window at all (the headless backend's rasterizer).
class SdlRasterizer {
public:
    // Renders into `out` (RGBA, rows top to bottom); false with a reason.
    static bool Render(const DrawList& list, int width, int height, PixelImage& out, std::string* error);
    // Renders and writes a PNG; failures are logged as warnings.
    static bool WritePng(const DrawList& list, int width, int height, const std::string& pngPath);
    // Renders the part `area` of the canvas (canvas units, y up) alone, onto a transparent
    // picture of `width` x `height` pixels: icons. Edges keep their own colour, not a darker one.
    static bool RenderArea(const DrawList& list, const Rect& area, int width, int height, PixelImage& out,
                           std::string* error);
};

}  // namespace lumora
