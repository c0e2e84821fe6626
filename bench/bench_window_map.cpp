// The world list on the first visit of the map: built from the level file into the map's scroll
// view, then laid out and drawn in the window (SDL's software renderer, 540 x 960, real font
// metrics, nothing cached yet). The player waits for it behind the closed curtain. Without a
// display SDL's dummy video driver stands in for the window.

#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>

#include "catalogue/LevelsParser.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/ui/UISystem.h"
#include "WindowBench.h"

using namespace lumora;

namespace {

void BM_WindowWorldListFirstBuild(benchmark::State& state) {
    double buildMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameOptions game;
        game.startScene = "MainScene";
        auto bench = std::make_unique<WindowBench>(game);
        if (!bench->ok()) return state.SkipWithError(bench->error());
        for (int i = 0; i < 30; ++i) Engine::Frame();
        LevelsParser* parser = LevelsParser::levelParser();
        SceneObject* list = SceneManager::Find("Canvas/WorldSelectMenu");
        if (!parser || !list || !SceneManager::FindByName("WorldPacksHolder"))
            return state.SkipWithError("no world list in the menu scene");
        list->SetActive(true);
        state.ResumeTiming();
        // The build, the frame that lays it out and draws it, and the frame its scroll ends in.
        const auto start = std::chrono::steady_clock::now();
        parser->SetPackWorlds();
        UISystem::LayoutPass();
        buildMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        Engine::Frame();
        Engine::Frame();
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    // The list alone: its objects made, filled and laid out, before anything is drawn.
    state.counters["build_ms"] = buildMs / static_cast<double>(state.iterations());
}

}  // namespace

// CPU time is the figure; the wall time includes the 60 Hz pacing sleep of the two frames.
BENCHMARK(BM_WindowWorldListFirstBuild)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
