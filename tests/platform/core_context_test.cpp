#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/RoutineScheduler.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

namespace lumora {
namespace {

// Waits for good, holding a token: the token is released only when the routine's frame is freed.
class Holder : public Behaviour {
public:
    std::shared_ptr<int> token;
    // The token is passed by value, so the coroutine frame keeps a copy of its own beside the one
    // in the member.
    void Start() override { StartRoutine(Hold(token)); }
    Routine Hold(std::shared_ptr<int> /*held*/) {
        for (;;) co_await NextFrame();
    }
};

// On its way out, writes a setting and logs: both must still work while the context dies.
class Farewell : public Behaviour {
public:
    ~Farewell() override {
        SettingsStore::Get().SetInt("Farewell", 7);
        Log::Message("farewell");
    }
};

struct QuietSystem : SystemServices {
    Reachability internetReachability() override { return Reachability::NotReachable; }
    void OpenURL(const std::string&) override {}
    void SetKeepScreenAwake(bool) override {}
    void Quit() override {}
};

// Leaves a mark in every part a test is likely to touch.
void Dirty() {
    SceneManager::Register("Dirty", [](Scene& s) { s.CreateRoot("Root"); });
    SceneManager::LoadScene("Dirty");
    // LoadScene only asks for the switch; this frame carries it out and also moves the frame count
    // to 1, which the first test reads back.
    Engine::FrameWith(1.f / 60);
    ProductSettings::Set("key", "value");
    // Static because Services is given a bare pointer: the object has to outlive the contexts that
    // hold it.
    static QuietSystem system;
    Services::Get().system = &system;
    Camera::SetScreenSize(300, 200);
    Input::SetKeyCaptured(Key::Back, true);
    Log::StartCapture();
    Log::Message("dirty");
    SettingsStore::Get().SetInt("Coins", 5);
}

TEST(EngineContextTest, AFreshContextIsACleanEngineAndTheOuterOneComesBackWhole) {
    EngineContext outer;
    Dirty();
    {
        EngineContext fresh;
        EXPECT_EQ(&EngineContext::Current(), &fresh);
        EXPECT_EQ(SceneManager::GetActiveScene(), nullptr);
        EXPECT_FALSE(SceneManager::IsRegistered("Dirty"));
        EXPECT_EQ(Engine::clock().frameCount(), 0);
        EXPECT_EQ(ProductSettings::Get("key"), "");
        EXPECT_EQ(Services::Get().system, nullptr);
        EXPECT_EQ(Camera::screenWidth(), 1080);
        EXPECT_FALSE(Input::IsKeyCaptured(Key::Back));
        EXPECT_TRUE(Log::Captured().empty());
        EXPECT_FALSE(SettingsStore::Get().HasKey("Coins"));
        Dirty();  // and none of this may reach the outer one
    }
    EXPECT_EQ(&EngineContext::Current(), &outer);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Dirty");
    // The inner Dirty ran a frame too, so a clock shared by both contexts would not read 1 here.
    EXPECT_EQ(Engine::clock().frameCount(), 1);
    EXPECT_EQ(Camera::screenWidth(), 300);
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), 5);
}

TEST(EngineContextTest, DestroyingItFreesScenesAndRoutinesFirstThenSavesTheStore) {
    TempDir dir;
    auto token = std::make_shared<int>(0);
    {
        EngineContext engine;
        SettingsStore::Open(dir.File("settings.db"));
        // The builder holds a copy of the token as well, so the count returns to 1 only once its
        // registration is gone along with the scene and the routine.
        SceneManager::Register("S", [token](Scene& s) {
            SceneObject* root = s.CreateRoot("Root");
            root->AddComponent<Holder>()->token = token;
            root->AddComponent<Farewell>();
        });
        SceneManager::LoadScene("S");
        // The first frame switches to the scene at its end; the second runs Holder's Start, which
        // launches the routine.
        Engine::FrameWith(1.f / 60);
        Engine::FrameWith(1.f / 60);
        EXPECT_EQ(RoutineScheduler::runningCount(), 1);
        EXPECT_GT(token.use_count(), 1);
    }
    EXPECT_EQ(token.use_count(), 1) << "the scene, its builder and the routine's frame are freed";
    EngineContext reader;
    SettingsStore::Open(dir.File("settings.db"));
    EXPECT_EQ(SettingsStore::Get().GetInt("Farewell"), 7) << "written as the scene died, saved as the store closed";
    SettingsStore::Close();
}

TEST(EngineContextTest, OneDestroyedOutOfOrderLeavesTheNewerOneCurrent) {
    EngineContext* base = &EngineContext::Current();
    auto older = std::make_unique<EngineContext>();
    auto newer = std::make_unique<EngineContext>();
    // Once older is freed, newer must not lead back to it: ending newer has to reach base instead.
    older.reset();
    EXPECT_EQ(&EngineContext::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(&EngineContext::Current(), base) << "the freed one is skipped";
}

// A part reached after it was freed, or asked for a type it does not hold, is a wiring fault: it
// stops at once, naming the part, instead of quietly making a second copy nobody frees.
struct ReachesTheScenesAsItDies {
    ~ReachesTheScenesAsItDies() { EngineContext::Current().Get<int>(EngineContext::Part::Scenes); }
};

void ReachAPartAfterItWasFreed() {
    EngineContext engine;
    engine.Get<ReachesTheScenesAsItDies>(EngineContext::Part::Random);  // freed after the scenes
}

void AskAPartForAnotherType() {
    EngineContext engine;
    engine.Get<int>(EngineContext::Part::Random);
    engine.Get<float>(EngineContext::Part::Random);
}

TEST(EngineContextDeathTest, APartIsFreedOnceInItsOrderAndHoldsOneType) {
#if GTEST_HAS_DEATH_TEST
    EXPECT_DEATH(ReachAPartAfterItWasFreed(), "part Scenes was reached after it was freed");
    EXPECT_DEATH(AskAPartForAnotherType(), "part Random was asked for another type");
#else
    GTEST_SKIP() << "this build has no death tests";
#endif
}

}  // namespace
}  // namespace lumora
