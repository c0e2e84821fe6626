// Starting a level, and one frame in the middle of a swipe on a full board.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "platform/BuildScope.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "scenes/LevelScene.h"
#include "services/GameAnalytics.h"

using namespace lumora;

namespace {

// Seven wheel letters and ten target words: the largest board of the shipped levels.
const char* kCatalogue =
    "<xml><category name=\"P\"><world title=\"Bench\" maxletters=\"7\">"
    "<level bonus=\"no\"><letters>s,t,a,r,e,n,m</letters>"
    "<words>ant,art,arm,ear,eat,man,mean,seat,smart,master</words>"
    "<additional_words>tan,ran,ten,net</additional_words><solved_words></solved_words></level>"
    "</world></category></xml>";

// The engine is handed a raw pointer to the backend, so the backend has to outlive it; Shutdown
// resets the two in that order.
std::unique_ptr<EngineContext> g_engine;
std::unique_ptr<HeadlessBackend> g_backend;

// Sets up what a level needs without the game's own boot. The engine context and backend come
// first because the later calls work through them; the objects that must survive scene loads go
// into the persistent scene.
void Boot() {
    g_engine = std::make_unique<EngineContext>();
    g_backend = std::make_unique<HeadlessBackend>();
    Engine::SetBackend(g_backend.get());
    SettingsStore::Open(":memory:");
    // A fixed seed makes the random choices repeat from run to run.
    Random::Seed(3);
    SceneManager::Register("Level", BuildLevelScene);
    Scene* persistent = SceneManager::PersistentScene();
    persistent->CreateRoot("GlobalVariables")->AddComponent<GlobalVariables>();
    SceneObject* root = persistent->CreateRoot("LevelsParser");
    {
        BuildScope scope;
        root->AddComponent<LevelsParser>()->LoadFromText(kCatalogue, "bench.xml");
    }
    Game::CreateSoundManager();
    persistent->CreateRoot(GameAnalytics::kObjectName)->AddComponent<GameAnalytics>();
}

void Shutdown() {
    g_engine.reset();
    g_backend.reset();
}

// Loads "Level" and runs frames until its controller has started the board.
bool StartLevel() {
    GameplayManager::gameplayManager() = nullptr;
    SceneManager::LoadScene("Level");
    for (int i = 0; i < 5; ++i) {
        Engine::Frame();
        if (GameplayManager::gameplayManager() && GameplayManager::gameplayManager()->started) return true;
    }
    return false;
}

// The first start is made before the timed loop, so the loop measures replacing a running level,
// not the first load after booting.
void BM_StartLevel(benchmark::State& state) {
    Boot();
    if (!StartLevel()) state.SkipWithError("the level did not start");
    for (auto _ : state) {
        if (!StartLevel()) state.SkipWithError("the level did not start");
    }
    Shutdown();
}
BENCHMARK(BM_StartLevel)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SwipeFrameFullBoard(benchmark::State& state) {
    Boot();
    if (!StartLevel()) state.SkipWithError("the level did not start");
    GlobalVariables::playLoadingDepartAtTheBegining() = false;
    Engine::Advance(0.5f);
    // The pointer moves round the wheel, letter to letter, without letting go.
    std::vector<Vec2> stops;
    SceneObject* wheel = GameplayManager::gameplayManager()->offeredLettersHolder;
    for (int i = 0; i < wheel->childCount(); ++i)
        stops.push_back(wheel->GetChild(i)->Find("AnimationHolder/LetterHolder")->CanvasPosition());
    g_backend->PointerDown(stops[0]);
    Engine::Frame();
    size_t k = 0;
    for (auto _ : state) {
        const Vec2 from = stops[k % stops.size()], to = stops[(k + 1) % stops.size()];
        g_backend->PointerMove(Vec2::Lerp(from, to, static_cast<float>(k % 4) / 4));
        Engine::Frame();
        ++k;
    }
    g_backend->PointerUp(stops[0]);
    Engine::Frame();
    Shutdown();
}
BENCHMARK(BM_SwipeFrameFullBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
