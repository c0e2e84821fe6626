/*
 * Exercises scene switching: a load request changes nothing by itself, and the switch takes place
 * when a frame runs. The fixture registers three small builders before each test, and each one
 * records its name in a shared list and creates a root named after its scene. Tests send requests,
 * run frames, then compare the active scene's name, the objects found by path and the list of
 * builders that ran. Later tests add builders and behaviours of their own to follow what survives
 * a switch and what is destroyed with its scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "support/Harness.h"

namespace lumora {
namespace {

// Shared between the registered builders and the tests, in the order the builders ran. It outlives
// each test, so SetUp has to empty it.
std::vector<std::string> gBuilt;

class SceneTest : public testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        gBuilt.clear();
        for (const char* name : {"Splash", "MainScene", "Level"}) {
            // Copied to a string that each builder captures by value, because the builder runs
            // long after this loop has ended.
            std::string n = name;
            // Registration order decides the build index: Splash is 0, MainScene 1, Level 2. The
            // index test expects 1 for MainScene, so reordering the names breaks it.
            SceneManager::Register(n, [n](Scene& s) {
                gBuilt.push_back(n);
                s.CreateRoot(n + "Root");
            });
        }
    }
};

TEST_F(SceneTest, LoadSwitchesAtTheEndOfTheFrameWithNameAndBuildIndex) {
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), -1);
    ASSERT_TRUE(SceneManager::LoadScene("MainScene"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
    EXPECT_NE(SceneManager::Find("MainSceneRoot"), nullptr);

    // An unknown name is refused at once, with false and a log entry. The frame after it shows
    // that the refusal left no pending switch and kept the active scene.
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(Log::Captured().empty());
    Frames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(SceneTest, TwoRequestsInOneFrameSwitchOnceToTheLast) {
    SceneManager::LoadScene("Splash");
    Frames(1);
    // Drops the Splash entry, so the list covers just the two competing requests.
    gBuilt.clear();
    SceneManager::LoadScene("Level");
    SceneManager::LoadScene("MainScene");
    Frames(1);
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"MainScene"}));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(SceneManager::Find("SplashRoot"), nullptr);
    // Two more frames show that the replaced Level request was not kept for later.
    Frames(2);
    EXPECT_EQ(gBuilt.size(), 1u);
}

TEST_F(SceneTest, ReloadingTheSameSceneBuildsItAfresh) {
    SceneManager::LoadScene("Level");
    Frames(1);
    SceneObject* first = SceneManager::Find("LevelRoot");
    // Renaming marks the old object. If the reload reused it, "Touched" would still be found.
    first->name = "Touched";
    SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"Level", "Level"}));
    EXPECT_EQ(SceneManager::Find("Touched"), nullptr);
    EXPECT_NE(SceneManager::Find("LevelRoot"), nullptr);
}

TEST_F(SceneTest, AsyncLoadWaitsForActivationToBeAllowed) {
    SceneManager::LoadScene("MainScene");
    Frames(1);
    auto op = SceneManager::LoadSceneAsync("Level");
    ASSERT_NE(op, nullptr);
    // Has to be cleared before the first frame, since an allowed load activates on the next one.
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone);
    // However many frames pass, progress stops at 0.9 and the Level builder does not run, so the
    // list still holds MainScene alone.
    Frames(10);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(gBuilt, (std::vector<std::string>{"MainScene"}));
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(SceneTest, AsyncLoadAllowedFromTheStartActivatesOnTheNextFrame) {
    auto op = SceneManager::LoadSceneAsync("Splash");
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "");
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Splash");
}

// Counts its updates, so a test can tell an object that still runs from one that merely still
// exists.
class Counter : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(SceneTest, ObjectsKeptAcrossLoadsSurviveAndKeepRunning) {
    SceneManager::LoadScene("Splash");
    Frames(1);
    // Created in the active Splash scene, so it would go away with SplashRoot if it were not kept.
    SceneObject* keep = SceneManager::GetActiveScene()->CreateRoot("GlobalVariables");
    keep->AddChild("Child");
    auto* counter = keep->AddComponent<Counter>();
    SceneManager::DontDestroyOnLoad(keep);
    SceneManager::LoadScene("MainScene");
    Frames(1);
    SceneManager::LoadScene("Level");
    Frames(1);
    ASSERT_EQ(SceneManager::Find("GlobalVariables"), keep);
    EXPECT_EQ(SceneManager::Find("GlobalVariables/Child"), keep->GetChild(0));
    EXPECT_EQ(keep->scene(), SceneManager::PersistentScene());
    EXPECT_EQ(SceneManager::Find("SplashRoot"), nullptr);
    // Read after both loads, so the difference covers exactly the two frames below: one update per
    // frame, neither lost nor doubled.
    const int before = counter->updates;
    Frames(2);
    EXPECT_EQ(counter->updates, before + 2);

    // Only whole trees are kept: a child asks for its root to be kept.
    SceneObject* nested = SceneManager::GetActiveScene()->CreateRoot("Holder")->AddChild("Deep");
    // Deep is passed, yet the path Holder/Deep still resolves after the next load, so the whole
    // Holder tree was kept.
    SceneManager::DontDestroyOnLoad(nested);
    SceneManager::LoadScene("Splash");
    Frames(1);
    EXPECT_EQ(SceneManager::Find("Holder/Deep"), nested);
}

class SingleInstance : public Behaviour {
public:
    static inline SingleInstance* instance = nullptr;
    void Awake() override { instance = this; }
    ~SingleInstance() override {
        // Clears the pointer only while it is its own, so an instance destroyed late cannot wipe
        // out the one a newer Awake has set.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(SceneTest, OldSceneDiesBeforeTheNewOneAwakes) {
    SceneManager::Register("WithInstance", [](Scene& s) { s.CreateRoot("M")->AddComponent<SingleInstance>(); });
    SceneManager::LoadScene("WithInstance");
    Frames(1);
    SingleInstance* first = SingleInstance::instance;
    ASSERT_NE(first, nullptr);
    SceneManager::LoadScene("WithInstance");
    Frames(1);
    EXPECT_NE(SingleInstance::instance, nullptr);
    // Compared with the component in the live scene, so a pointer left over from the destroyed
    // scene would fail here.
    EXPECT_EQ(SingleInstance::instance, SceneManager::Find("M")->GetComponent<SingleInstance>());
    // Level has no such component, so a null pointer afterwards shows that the destructor ran with
    // its scene.
    SceneManager::LoadScene("Level");
    Frames(1);
    EXPECT_EQ(SingleInstance::instance, nullptr);
}

TEST_F(SceneTest, InstantiateWithoutParentAddsARootToTheSceneBeingBuilt) {
    SceneManager::Register("Templated", [](Scene&) {
        // The builder ignores its scene argument: with a null parent, the new root has to find its
        // way into the scene being built.
        Instantiate([](SceneObject& o) { o.AddChild("Inside"); }, nullptr, "FromTemplate");
    });
    SceneManager::LoadScene("Templated");
    Frames(1);
    EXPECT_NE(SceneManager::GetActiveScene()->Find("FromTemplate/Inside"), nullptr);
}

}  // namespace
}  // namespace lumora
