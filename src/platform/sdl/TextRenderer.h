#pragma once
#include <string>

namespace lumora {

// Text with SDL_ttf: the font, loaded once per process, and its metrics. Each painter keeps its
// own cache of rendered text (see internal/TextCache).
class TextRenderer {
public:
    // Loads the TrueType font; false with a one-line reason.
    static bool LoadFont(const std::string& path, std::string* error);
    static bool fontLoaded();
    static void UnloadFont();
    // Width of text in canvas units with the real font metrics (an estimate before LoadFont).
    static float Measure(const std::string& text, float fontSize, bool bold);
    // Makes Text::MeasureWidth use Measure.
    static void InstallMeasurer();
};

}  // namespace lumora
