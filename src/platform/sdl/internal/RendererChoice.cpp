/*
 * Picks SDL's software or accelerated renderer for a window and records the reason. Asked settles
 * the mode from the option and the environment. Create follows an explicit mode, while Auto first
 * looks at SDL_RENDER_DRIVER and for a GPU device, then makes an accelerated renderer and checks
 * what its OpenGL runs on. If that is a software rasteriser, the window itself is replaced, so
 * callers must go on with the window pointer as Create leaves it.
 */
#include "platform/sdl/internal/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/Log.h"

namespace lumora {

namespace {

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

SDL_Renderer* Software(SDL_Window* window) {
    // Without this SDL paints the software picture into a GL texture when it can: the very cost
    // the choice is meant to avoid.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* Accelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

// The GL_RENDERER string of the renderer's current context, empty when it is not a GL one.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    const std::string name = info.name;
    // A prefix test, so that "opengles2" passes as well as "opengl".
    if (name.rfind("opengl", 0) != 0) return "";
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time, so this code needs no link to a GL library; the
    // lookup relies on the renderer's context being current.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* text = get ? get(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// On Linux a GPU shows up as a DRM node; without one Mesa can only rasterise in software.
bool NoGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The device test counts for X11 and Wayland, or when no driver name is known; under another
    // video driver a missing node decides nothing.
    if (driver && std::string(driver) != "x11" && std::string(driver) != "wayland") return false;
    // With the error code, exists does not throw; a failed lookup gives false and so counts as no
    // device.
    return !std::filesystem::exists("/dev/dri", ec);
#else
    return false;
#endif
}

// A GL window cannot take a plain software surface back: make it again, same place and size.
SDL_Window* Remade(SDL_Window* old) {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(old, &x, &y);
    SDL_GetWindowSize(old, &w, &h);
    const Uint32 keep = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Flags outside the mask are dropped, the OpenGL one among them, which is the reason for
    // making the window again.
    const Uint32 flags = SDL_GetWindowFlags(old) & keep;
    // Copied now because SDL's title string goes away with the window.
    const std::string title = SDL_GetWindowTitle(old);
    SDL_DestroyWindow(old);
    return SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
}

}  // namespace

bool RendererChoice::Parse(const std::string& text, Mode& out) {
    const std::string t = Lower(text);
    if (t == "auto") out = Mode::Auto;
    else if (t == "software") out = Mode::Software;
    else if (t == "accelerated") out = Mode::Accelerated;
    else return false;
    return true;
}

RendererChoice::Mode RendererChoice::Asked(Mode option) {
    if (option != Mode::Auto) return option;
    Mode fromEnv = Mode::Auto;
    // An empty variable counts as unset. A failed Parse leaves its output alone, so a bad value
    // warns and the mode stays Auto.
    if (const char* env = SDL_getenv("LUMORA_RENDERER"); env && *env && !Parse(env, fromEnv))
        Log::Warning(std::string("LUMORA_RENDERER=") + env + " is not auto, software or accelerated; choosing itself");
    return fromEnv;
}

bool RendererChoice::IsSoftwareRasteriser(const std::string& glRenderer) {
    const std::string r = Lower(glRenderer);
    // Drivers put more text around these names, hence a search anywhere in the lowered string.
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

SDL_Renderer* RendererChoice::Create(SDL_Window*& window, Mode mode, std::string* why) {
    std::string reason;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    // The first match wins: an explicit mode comes before the environment, and that before the
    // device test. In Auto with no match, reason stays empty and acceleration is tried.
    if (mode == Mode::Software) {
        reason = "asked for";
        software = true;
    } else if (mode == Mode::Accelerated) {
        reason = "asked for";
    } else if (const char* driver = SDL_getenv("SDL_RENDER_DRIVER"); driver && Lower(driver) == "software") {
        reason = "SDL_RENDER_DRIVER=software";
        software = true;
    } else if (NoGpuDevice()) {
        reason = "no GPU device (/dev/dri): OpenGL here would be a software rasteriser";
        software = true;
    }
    if (!software) {
        renderer = Accelerated(window);
        const std::string gl = renderer ? GlRendererName(renderer) : "";
        if (!renderer) {
            reason = std::string("no accelerated renderer (") + SDL_GetError() + ")";
            // This fallback also holds when acceleration was asked for explicitly.
            software = true;
        } else if (mode == Mode::Auto && IsSoftwareRasteriser(gl)) {
            // An explicit Accelerated mode keeps its renderer even on a software rasteriser.
            reason = "OpenGL runs on the software rasteriser " + gl;
            // The renderer must go before the window it draws to.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            window = Remade(window);
            // The old window is already destroyed here, so the caller is left with a null window
            // as well as a null renderer.
            if (!window) return nullptr;
            software = true;
        } else if (reason.empty()) {
            reason = gl.empty() ? "a GPU renderer" : "OpenGL on " + gl;
        }
    }
    if (software) renderer = Software(window);
    if (!renderer) return nullptr;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string line = std::string("Renderer: ") + (info.name ? info.name : "?") + " (" +
                             (software ? "software" : "accelerated") + ": " + reason + ")";
    Log::Message(line);
    if (why) *why = line;
    return renderer;
}

}  // namespace lumora
