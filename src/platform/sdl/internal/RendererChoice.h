#pragma once
#include <string>

#include <SDL.h>

#include "platform/sdl/SdlBackend.h"

namespace lumora {

// Which of SDL's renderers draws the window. An "accelerated" OpenGL renderer running on a
// software rasteriser (no GPU: llvmpipe, softpipe, swrast) costs several times what SDL's plain
// software renderer does, so that one is taken then, with a window surface that is no GL texture.
// A real GPU keeps acceleration.
class RendererChoice {
public:
    using Mode = SdlBackend::Renderer;
    // "auto", "software" or "accelerated"; false for anything else.
    static bool Parse(const std::string& text, Mode& out);
    // The mode asked for: the option when not Auto, else LUMORA_RENDERER when set and valid.
    static Mode Asked(Mode option);
    // Creates the window's renderer as the mode says; the window may be created again (a GL
    // probe turns it into a GL window). Logs which renderer was taken and why. nullptr on failure
    // with SDL's error left set.
    static SDL_Renderer* Create(SDL_Window*& window, Mode mode, std::string* why = nullptr);
    // Whether a GL_RENDERER string names a software rasteriser.
    static bool IsSoftwareRasteriser(const std::string& glRenderer);
};

}  // namespace lumora
