#pragma once
// The game booted in a real 540 x 960 window on SDL's software renderer, for the window
// benchmarks. Without a display SDL's dummy video driver stands in for the window.
#include <cstdlib>
#include <memory>
#include <string>

#include "catalogue/SettingsKeys.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/audio/AudioDevice.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "app/desktop/DesktopServices.h"

namespace lumora {

class WindowBench {
public:
    // Opens the window and boots the game; error() says why when ok() is false.
    // withSound opens the sound device as the game does (its mixing thread counts in a
    // whole-process figure); SDL_AUDIODRIVER picks the driver.
    explicit WindowBench(GameOptions game, bool withSound = false) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &error_)) return;
        fontLoaded_ = true;
        TextRenderer::InstallMeasurer();
        SdlBackend::Options options;  // 540 x 960
        window_ = SdlBackend::Create(options, &error_);
        if (!window_) return;
        if (withSound)
            if (auto device = SdlAudioDevice::Open(&error_)) AudioDevice::Install(std::move(device));
        SettingsStore::Open(":memory:");
        if (game.pack > 0 || game.world > 0 || game.level > 0) {  // a player who got that far
            SettingsStore::Get().SetInt(SettingsKeys::Stars, 1);
            SettingsStore::Get().SetInt(SettingsKeys::LastUnlockedPack, game.pack);
            SettingsStore::Get().SetInt(SettingsKeys::LastUnlockedWorld, game.world);
            SettingsStore::Get().SetInt(SettingsKeys::LastUnlockedLevel, game.level);
        }
        Engine::SetBackend(window_.get());
        DesktopServices::Options services;
        services.offline = true;
        DesktopServices::Install(services);
        booted_ = Game::Boot(game);
        if (!booted_) error_ = Game::error();
    }
    ~WindowBench() {
        if (window_) {
            Engine::Reset();
            Engine::SetBackend(nullptr);
            DesktopServices::Uninstall();
            SettingsStore::Close();
            AudioDevice::Install(nullptr);  // the sound device closes before the window
            window_.reset();
        }
        if (fontLoaded_) TextRenderer::UnloadFont();
    }
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    bool ok() const { return booted_; }
    SdlBackend& window() { return *window_; }
    const char* error() const { return error_.c_str(); }

private:
    EngineContext engine_;  // made first, freed last: after the window and the font
    std::string error_;
    bool fontLoaded_ = false;
    bool booted_ = false;
    std::unique_ptr<SdlBackend> window_;
};

}  // namespace lumora
