// CPU per frame in the window (SDL's software renderer, 540 x 960) while a swipe goes round the
// wheel of a level: input, the whole frame, the trail and the draw pass.
// BM_WindowFrameDuringSwipe: this thread only, the first level (3 letters).
// BM_WholeProcessDuringSwipe: every thread of the process (the sound device's mixer and SDL's
// own threads included), on a 3-letter and a 7-letter wheel. Target: <= 1 ms on 7 letters.
// Without a display SDL's dummy video driver stands in for the window (its frame is drawn all
// the same); run under xvfb-run with SDL_VIDEODRIVER=x11 for the X11 transfers.
#include <algorithm>
#include <cmath>

#include <benchmark/benchmark.h>

#include "level/GameplayManager.h"
#include "platform/Engine.h"
#include "platform/InputInjector.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "WindowBench.h"

using namespace lumora;

namespace {

void Swipe(benchmark::State& state, int pack, int world, int level, bool withSound) {
    GameOptions game;
    game.pack = pack;
    game.world = world;
    game.level = level;
    WindowBench bench(game, withSound);
    if (!bench.ok()) return state.SkipWithError(bench.error());
    // Into the level and past its curtain.
    for (int i = 0; i < 240 && (!GameplayManager::gameplayManager() || GameplayManager::gameFinished()); ++i) Engine::Frame();
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || GameplayManager::gameFinished()) return state.SkipWithError("the level did not start");

    // Round and round the wheel with the finger down; a release and a new press every 2 s.
    const Vec2 centre = gm->offeredLettersHolder->CanvasPosition();
    int frame = 0;
    const long long paintedBefore = bench.window().paintedPixels();
    auto at = [&](int f) {
        const float a = f * 0.05f;
        return centre + Vec2{std::sin(a), std::cos(a)} * 192.f;
    };
    for (auto _ : state) {
        using P = InputInjector::Frame::Pointer;
        const int phase = frame % 120;
        InputInjector::Push(InputInjector::PointerFrame(phase == 0 ? P::Down : phase == 119 ? P::Up : P::Move, at(frame)));
        Engine::Frame();
        ++frame;
    }
    state.counters["fps_wall"] = benchmark::Counter(static_cast<double>(frame), benchmark::Counter::kIsRate);
    state.counters["px_per_frame"] =
        static_cast<double>(bench.window().paintedPixels() - paintedBefore) / std::max(frame, 1);
    state.counters["letters"] = static_cast<double>(gm->offeredLettersHolder->childCount());
}

void BM_WindowFrameDuringSwipe(benchmark::State& state) { Swipe(state, 0, 0, 0, false); }

// Arguments: pack, world, level. 0,0,0 has 3 letters; 5,0,12 has 7.
void BM_WholeProcessDuringSwipe(benchmark::State& state) {
    Swipe(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)),
          true);
}

}  // namespace

// CPU time per frame is the figure; the wall time includes the 60 Hz pacing sleep.
BENCHMARK(BM_WindowFrameDuringSwipe)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);
BENCHMARK(BM_WholeProcessDuringSwipe)
    ->Args({0, 0, 0})
    ->Args({5, 0, 12})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300)
    ->Repetitions(3);
