#pragma once
#include <string>

#include <SDL_ttf.h>

namespace lumora {

// The game's TrueType font, loaded once per process: one face whose size changes per request
// for drawing, and one at a fixed size for measuring.
class FontFile {
public:
    // False with a one-line reason.
    static bool Load(const std::string& path, std::string* error);
    static bool loaded();
    static void Unload();
    // The drawing face at `px` pixels; null before Load.
    static TTF_Font* RenderAt(int px);
    // The measuring face (kMeasureSize pixels); null before Load.
    static TTF_Font* measuring();
    static constexpr int kMeasureSize = 100;
};

}  // namespace lumora
