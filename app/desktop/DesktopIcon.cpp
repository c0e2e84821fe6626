/*
 * Runs one frame of a scene made for the badge on a headless backend, then paints the resulting
 * draw list as a PNG or an SVG. Both writers create their EngineContext before calling Badge(),
 * because Badge() registers and loads a scene and swaps the backend in whatever context is
 * current.
 */
#include "app/desktop/DesktopIcon.h"

#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/PngFile.h"
#include "platform/render/SvgPainter.h"
#include "platform/sdl/SdlRasterizer.h"
#include "scenes/ChefBadge.h"
#include "scenes/GameIcons.h"

namespace lumora {

DrawList DesktopIcon::Badge() {
    HeadlessBackend backend;
    Engine::SetBackend(&backend);
    GameIcons::Register();
    SceneManager::Register("DesktopIcon", [](Scene& scene) {
        SceneObject* canvas = scene.CreateRoot("Canvas");
        canvas->StretchToParent();
        ChefBadge::Build(canvas, {0, 0});
    });
    SceneManager::LoadScene("DesktopIcon");
    SceneManager::ProcessPendingLoad();  // a scene switch waits for the end of a frame otherwise
    Engine::Frame();
    // Taken as a copy before the backend is detached. The backend is a local, so the engine must
    // not keep its pointer past the return.
    DrawList badge = Engine::lastDrawList();
    Engine::SetBackend(nullptr);
    return badge;
}

Rect DesktopIcon::Area() {
    // Centred on the origin, where Badge() builds the badge: a side of 200 would give the corner
    // -100, -100.
    const float side = ChefBadge::kSide;
    return {-side / 2, -side / 2, side, side};
}

bool DesktopIcon::WritePng(int size, const std::string& path, std::string* error) {
    EngineContext engine;
    PixelImage image;
    return SdlRasterizer::RenderArea(Badge(), Area(), size, size, image, error) && PngFile::Write(path, image, error);
}

bool DesktopIcon::WriteSvg(const std::string& path, std::string* error) {
    EngineContext engine;
    std::string svg;
    if (!SvgPainter::Write(Badge(), Area(), svg, error)) return false;
    if (Resources::WriteFile(path, svg)) return true;
    if (error) *error = "cannot write " + path;
    return false;
}

}  // namespace lumora
