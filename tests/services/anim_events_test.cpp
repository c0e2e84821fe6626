#include <gtest/gtest.h>

#include "catalogue/SettingsKeys.h"
#include "services/AnimEvents.h"
#include "services/DisableIt.h"
#include "meta/SplashScene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "services/SoundManager.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

class AnimEventsTest : public scenes_kit::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // First ends up with four children: A, B, C and a second A that carries a particle system.
        // First has a particle system of its own as well.
        SceneManager::Register("Here", [](Scene& s) {
            SceneObject* root = s.CreateRoot("Root");
            root->AddComponent<AnimEvents>();
            SceneObject* first = root->AddChild("First");
            for (const char* n : {"A", "B", "C"}) first->AddChild(n);
            auto* ps = first->AddComponent<ParticleSystem>();
            ps->loop = true;
            first->AddChild("A")->AddComponent<ParticleSystem>();
        });
        SceneManager::Register("Loading", [](Scene& s) { s.CreateRoot("Curtain"); });
        Game::CreateSoundManager();
        SceneManager::LoadScene("Here");
        Frame();
        events = SceneManager::Find("Root")->GetComponent<AnimEvents>();
        // Reading the played sounds also empties the list, so each test starts without those from
        // the start-up.
        TakePlayed();
    }
    AnimEvents* events = nullptr;
};

// Children are reached by index because two of them are named A and a path could not tell them
// apart. First itself has to stay active.
TEST_F(AnimEventsTest, DeactivateLettersHidesEveryChildOfTheFirstChild) {
    SceneObject* first = SceneManager::Find("Root/First");
    events->DeactivateLetters();
    for (int i = 0; i < first->childCount(); ++i) EXPECT_FALSE(first->GetChild(i)->activeSelf());
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(AnimEventsTest, ChildParticlePlaysAndStopsWithItsChildren) {
    SceneObject* first = SceneManager::Find("Root/First");
    std::vector<ParticleSystem*> systems;
    first->GetComponentsInChildren<ParticleSystem>(systems);
    // The two systems are First's own and the one on its second A, so the search counts the object
    // it starts from as well as its children.
    ASSERT_EQ(systems.size(), 2u);
    events->InvokeEvent("PlayChildElementParticle");
    for (auto* p : systems) EXPECT_TRUE(p->isPlaying());
    events->InvokeEvent("StopChildElementParticle");
    for (auto* p : systems) EXPECT_FALSE(p->isPlaying());
}

TEST_F(AnimEventsTest, CurtainSoundsPlayOnlyWhileEffectsAreOn) {
    events->InvokeEvent("PlayLoadingArriveSound");
    events->InvokeEvent("PlayLoadingDepartSound");
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"loadingArrive", "loadingDepart"}));
    SoundManager::soundOn() = 0;
    events->PlayLoadingArriveSound();
    events->PlayLoadingDepartSound();
    EXPECT_TRUE(TakePlayed().empty());
}

TEST_F(AnimEventsTest, LoadSceneReplacesTheSceneWithLoading) {
    EXPECT_TRUE(events->InvokeEvent("LoadScene"));
    // The switch is not immediate: the active name is read after a frame has run.
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
}

// One position in a chain of steps: the three settings given to DisableIt, then which of the two
// parents should be shown after Disable.
struct ChainCase {
    int index;
    bool first, last;
    bool parentShown, nextParentShown;
};

class DisableItTest : public scenes_kit::HeadlessTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(DisableItTest, DisableStepsTheChain) {
    const ChainCase c = GetParam();
    // The case is captured by value, so the builder has its own copy when LoadScene runs it later.
    SceneManager::Register("Chain", [c](Scene& s) {
        SceneObject* parent = s.CreateRoot("Parent");
        SceneObject* step = parent->AddChild("Step");
        SceneObject* next = parent->AddChild("Next");
        // Next and NextParent start hidden, so finding them shown afterwards proves that Disable
        // did it.
        next->SetActive(false);
        SceneObject* nextParent = s.CreateRoot("NextParent");
        nextParent->SetActive(false);
        auto* d = step->AddComponent<DisableIt>();
        d->index = c.index;
        d->first = c.first;
        d->last = c.last;
        d->nextObjectToEnable = next;
        d->NextParent = nextParent;
    });
    SceneManager::LoadScene("Chain");
    Frame();
    SceneObject* step = SceneManager::Find("Parent/Step");
    ASSERT_TRUE(step->GetComponent<DisableIt>()->InvokeEvent("Disable"));
    EXPECT_FALSE(step->activeSelf());
    // In every case the step hides itself and shows Next; the two parents are what differ. Find is
    // used on hidden objects too, so a parent that was switched off can still be checked.
    EXPECT_TRUE(SceneManager::Find("Parent/Next")->activeSelf());
    EXPECT_EQ(SceneManager::Find("Parent")->activeSelf(), c.parentShown);
    EXPECT_EQ(SceneManager::Find("NextParent")->activeSelf(), c.nextParentShown);
}

// NextParent appears for a first step unless its index is 1, and for the last step. Parent is
// hidden for the last step alone. So {2, first} leaves both parents shown, while {3, last} swaps
// Parent for NextParent.
INSTANTIATE_TEST_SUITE_P(Steps, DisableItTest,
                         ::testing::Values(ChainCase{2, false, false, true, false},  // a middle step
                                           ChainCase{2, true, false, true, true},    // first, not index 1
                                           ChainCase{1, true, false, true, false},   // first at index 1
                                           ChainCase{3, false, true, false, true})); // last

class SplashTest : public scenes_kit::HeadlessTest {};

// The stored count of 4 must become 5 both in the component and in the settings. After 5.0 seconds
// the splash is still the active scene, and a further 0.1 is enough for MainScene to replace it.
TEST_F(SplashTest, CountsTheStartAndLoadsMainSceneAfterExactlyTheSplashTime) {
    SettingsStore::Get().SetInt(SettingsKeys::AppStartedNumber, 4);
    SceneManager::Register("Splash", [](Scene& s) { s.CreateRoot("Splash")->AddComponent<SplashScene>(); });
    SceneManager::Register("MainScene", [](Scene& s) { s.CreateRoot("Canvas"); });
    SceneManager::LoadScene("Splash");
    Frame();
    Frame();  // the switch, then the scene's start
    auto* splash = SceneManager::Find("Splash")->GetComponent<SplashScene>();
    EXPECT_EQ(splash->sceneToLoad, "MainScene");
    EXPECT_EQ(splash->appStartedNumber, 5);
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::AppStartedNumber), 5);
    Advance(5.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Splash");
    Advance(0.1f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
}

}  // namespace
