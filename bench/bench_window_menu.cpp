// CPU per frame in the window (SDL's software renderer, 540 x 960) at the main menu with nobody
// touching it: what an idle window costs. The whole-process figure is in bench/measure_play.sh
// (target: under 5 % of one core, i.e. under about 0.8 ms of CPU per 60 Hz frame).
// Without a display SDL's dummy video driver stands in for the window.

#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "WindowBench.h"

using namespace lumora;

namespace {

void BM_WindowFrameAtIdleMenu(benchmark::State& state) {
    GameOptions game;
    WindowBench bench(game);
    if (!bench.ok()) return state.SkipWithError(bench.error());
    // Through the intro and the splash, then let the menu finish opening.
    for (int i = 0; i < 60 * 20 && SceneManager::ActiveSceneName() != "MainScene"; ++i) Engine::Frame();
    if (SceneManager::ActiveSceneName() != "MainScene") return state.SkipWithError("the main menu did not open");
    for (int i = 0; i < 60 * 3; ++i) Engine::Frame();

    const long long paintedBefore = bench.window().paintedPixels();
    const int presentsBefore = bench.window().presents();
    for (auto _ : state) Engine::Frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["px_per_frame"] = static_cast<double>(bench.window().paintedPixels() - paintedBefore) / frames;
    state.counters["presents_per_frame"] = (bench.window().presents() - presentsBefore) / frames;
}

}  // namespace

// CPU time per frame is the figure; the wall time includes the 60 Hz pacing sleep.
BENCHMARK(BM_WindowFrameAtIdleMenu)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);
