#include "app/desktop/DesktopIcon.h"

#include <cstdint>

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

bool DesktopIcon::WriteMaskablePng(int size, Color background, const std::string& path, std::string* error) {
    EngineContext engine;
    constexpr float kSafeZone = 0.8f;
    const Rect badge = Area();
    const float side = badge.w / kSafeZone;
    const Rect area{badge.x - (side - badge.w) / 2, badge.y - (side - badge.h) / 2, side, side};
    PixelImage image;
    if (!SdlRasterizer::RenderArea(Badge(), area, size, size, image, error)) return false;
    const float under[3] = {background.r * 255, background.g * 255, background.b * 255};
    for (std::size_t at = 0; at + 3 < image.rgba.size(); at += 4) {
        const float a = image.rgba[at + 3] / 255.f;
        for (int c = 0; c < 3; ++c)
            image.rgba[at + c] = static_cast<std::uint8_t>(image.rgba[at + c] * a + under[c] * (1 - a) + 0.5f);
        image.rgba[at + 3] = 255;
    }
    return PngFile::Write(path, image, error);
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
