// CPU per frame in the window (SDL's software renderer, 540 x 960) while a swipe goes round the
// wheel of a level: input, the whole frame, the trail and the draw pass. Target: median < 4 ms.
// Without a display SDL's dummy video driver stands in for the window (its frame is drawn all the same).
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

void BM_WindowFrameDuringSwipe(benchmark::State& state) {
    GameOptions game;
    game.pack = game.world = game.level = 0;
    WindowBench bench(game);
    if (!bench.ok()) return state.SkipWithError(bench.error());
    // Into the level and past its curtain.
    for (int i = 0; i < 240 && (!GameplayManager::gameplayManager() || GameplayManager::gameFinished()); ++i) Engine::Frame();
    GameplayManager* gm = GameplayManager::gameplayManager();
    if (!gm || GameplayManager::gameFinished()) return state.SkipWithError("the level did not start");

    // Round and round the wheel with the finger down; a release and a new press every 2 s.
    const Vec2 centre = gm->offeredLettersHolder->CanvasPosition();
    int frame = 0;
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
}

}  // namespace

// CPU time per frame is the figure; the wall time includes the 60 Hz pacing sleep.
BENCHMARK(BM_WindowFrameDuringSwipe)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3);
