/*
 * Measures one engine frame over a scene of 1,000 objects with no window, using the headless
 * backend. BuildScene lays out panels of images and texts and adds a mix of waiting routines and
 * looping animations, so a frame has moving objects to process as well as still ones. The scene is
 * registered, loaded and run for ten frames before timing starts, which keeps set-up out of the
 * figure.
 */
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace lumora;

namespace {

// Waits a frame or a few and moves its object: the mix a busy game scene keeps running.
class Ticker : public Behaviour {
public:
    int index = 0;
    void Start() override { StartRoutine(Loop()); }
    Routine Loop() {
        for (;;) {
            // Odd indexes resume on the next frame, even ones after 0.05 s, so the routines do not
            // all wake together.
            if (index % 2) co_await NextFrame();
            else co_await WaitForSeconds(0.05f);
            gameObject->anchoredPosition.x += 0.01f;
        }
    }
};

// 1,000 objects: 50 panels of 19 children (images and texts), plus the panels themselves.
void BuildScene(Scene& scene) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Pulse";
    clip->duration = 1;
    clip->loop = true;
    // The first and last keys are both 1, so the loop restarts without a jump in scale.
    clip->Add("", AnimationClip::Property::Scale, {{0, 1}, {0.5f, 1.1f}, {1, 1}});
    SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->StretchToParent();
    // Starts at 1 because the canvas counts too.
    int objects = 1, tickers = 0, animators = 0;
    for (int p = 0; p < 50; ++p) {
        SceneObject* panel = canvas->AddChild("Panel" + std::to_string(p));
        // Five columns: panel 7 lands in column 2, row 1, at x = 2 * 200 - 400 = 0 and y = 180 -
        // 800 = -620.
        panel->anchoredPosition = {float(p % 5) * 200 - 400, float(p / 5) * 180 - 800};
        panel->sizeDelta = {180, 160};
        panel->AddComponent<Image>();
        ++objects;
        if (tickers < 50) panel->AddComponent<Ticker>()->index = tickers++;
        // A panel with its children adds 20, so 49 panels bring the count to 981. The last panel
        // makes it 982 and the limit then stops it at 18 children.
        for (int c = 0; c < 19 && objects < 1000; ++c, ++objects) {
            SceneObject* child = panel->AddChild("Item" + std::to_string(c));
            child->anchoredPosition = {float(c % 5) * 30 - 60, float(c / 5) * 30 - 45};
            child->sizeDelta = {28, 28};
            if (c % 3 == 0) child->AddComponent<Text>()->text = "Word";
            else child->AddComponent<Image>();
            if (c == 0 && animators < 20) {
                auto* a = child->AddComponent<Animator>();
                a->AddState("Pulse", clip);
                ++animators;
            }
        }
    }
}

void BM_HeadlessFrame(benchmark::State& state) {
    EngineContext engine;
    HeadlessBackend backend;
    Engine::SetBackend(&backend);
    SceneManager::Register("Bench", BuildScene);
    SceneManager::LoadScene("Bench");
    SceneManager::ProcessPendingLoad();
    for (int i = 0; i < 10; ++i) Engine::Frame();  // Start, first routine waits, warm caches
    for (auto _ : state) {
        Engine::Frame();
        benchmark::DoNotOptimize(Engine::lastDrawList().commands.size());
    }
    state.counters["draws"] = static_cast<double>(Engine::lastDrawList().commands.size());
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
