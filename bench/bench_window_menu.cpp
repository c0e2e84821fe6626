// CPU per frame in the window (SDL's software renderer, 540 x 960) at the main menu with nobody
// touching it: what an idle window costs. The whole-process figure is in bench/measure_play.sh
// (target: under 5 % of one core, i.e. under about 0.8 ms of CPU per 60 Hz frame).
// Without a display SDL's dummy video driver stands in for the window.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"

using namespace lumora;

namespace {

void BM_WindowFrameAtIdleMenu(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    if (!TextRenderer::LoadFont(Resources::ContentPath("Font.ttf"), &error)) return state.SkipWithError(error.c_str());
    TextRenderer::InstallMeasurer();
    SdlBackend::Options options;  // 540 x 960
    auto window = SdlBackend::Create(options, &error);
    if (!window) return state.SkipWithError(error.c_str());
    SettingsStore::Open(":memory:");
    Engine::SetBackend(window.get());
    GameOptions game;
    game.offline = true;
    if (!Game::Boot(game)) return state.SkipWithError(Game::error().c_str());
    // Through the intro and the splash, then let the menu finish opening.
    for (int i = 0; i < 60 * 20 && SceneManager::ActiveSceneName() != "MainScene"; ++i) Engine::Frame();
    if (SceneManager::ActiveSceneName() != "MainScene") return state.SkipWithError("the main menu did not open");
    for (int i = 0; i < 60 * 3; ++i) Engine::Frame();

    for (auto _ : state) Engine::Frame();

    Engine::Reset();
    Engine::SetBackend(nullptr);
    Game::Shutdown();
    SettingsStore::Close();
    window.reset();
    TextRenderer::UnloadFont();
}

}  // namespace

// CPU time per frame is the figure; the wall time includes the 60 Hz pacing sleep.
BENCHMARK(BM_WindowFrameAtIdleMenu)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);
