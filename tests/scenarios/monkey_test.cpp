// Thousands of random presses, drags, swipes, keys, back presses and app pauses across every
// scene, with the player bot moving the game on between bursts so that every scene is visited.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <tuple>

#include "autoplay/AutoPlayer.h"
#include "level/GameplayManager.h"
#include "catalogue/SettingsKeys.h"
#include "platform/Engine.h"
#include "platform/InputInjector.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "scenarios/PlayThrough.h"

using namespace lumora;

namespace {

namespace K = SettingsKeys;

// Opening addresses and ending the process are only recorded.
struct QuietSystem : SystemServices {
    int quits = 0, opened = 0;
    Reachability internetReachability() override { return Reachability::ViaLocalArea; }
    void OpenURL(const std::string&) override { ++opened; }
    void SetKeepScreenAwake(bool) override {}
    void Quit() override { ++quits; }
};

class Monkey : public lumora::testing::PlayThrough {
protected:
    using Progress = std::tuple<int, int, int, int, int>;  // solved, pack, world, level, stars
    static Progress Saved() {
        SettingsStore& s = SettingsStore::Get();
        return {s.GetInt(K::LastLevelSolved), s.GetInt(K::LastUnlockedPack), s.GetInt(K::LastUnlockedWorld),
                s.GetInt(K::LastUnlockedLevel), s.GetInt(K::Stars)};
    }
    Vec2 RandomPoint() {
        return {std::uniform_real_distribution<float>(-540, 540)(rng), std::uniform_real_distribution<float>(-960, 960)(rng)};
    }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // One random event (each queues one or more frames of input); returns how many events.
    int RandomEvent() {
        HeadlessBackend& b = backend();
        switch (Pick(10)) {
            case 0: case 1: case 2: {  // tap
                Vec2 p = RandomPoint();
                b.PointerDown(p);
                b.PointerUp(p);
                return 1;
            }
            case 3: case 4: {  // drag or swipe, often over the wheel
                Vec2 p = Pick(2) ? Vec2{static_cast<float>(Pick(400) - 200), static_cast<float>(-614 + Pick(400) - 200)}
                                 : RandomPoint();
                b.PointerDown(p);
                for (int i = Pick(12); i >= 0; --i) {
                    p = p + Vec2{static_cast<float>(Pick(161) - 80), static_cast<float>(Pick(161) - 80)};
                    b.PointerMove(p);
                }
                b.PointerUp(p);
                return 1;
            }
            case 5: case 6: b.PressBack(); return 1;
            case 7: {  // the app goes to the background for a moment
                b.SetPaused(true);
                for (int i = Pick(20); i > 0; --i) b.PointerMove(RandomPoint());
                b.SetPaused(false);
                return 2;
            }
            case 8: b.Type(std::string(1, static_cast<char>('a' + Pick(26)))); return 1;
            default: {
                InputInjector::Frame f;
                const Key keys[] = {Key::Backspace, Key::Enter, Key::Space};
                f.key = keys[Pick(3)];
                InputInjector::Push(f);
                return 1;
            }
        }
    }

    std::mt19937 rng{20261222};
    QuietSystem system;
};

TEST_F(Monkey, RandomInputNeverCrashesNorLosesProgress) {
    AutoPlayer& bot = Start(0, 3, false);
    Services::Get().system = &system;
    Services::Get().share = nullptr;

    Progress best = Saved();
    std::set<std::string> scenes;
    int events = 0;
    auto frame = [&] {
        Engine::Frame();
        scenes.insert(SceneManager::ActiveSceneName());
        const Progress now = Saved();
        ASSERT_GE(now, best) << "saved progress went backwards after " << events << " random events";
        best = now;
    };
    for (int round = 0; round < 60 && !HasFatalFailure(); ++round) {
        // The bot plays on for a while...
        bot.enabled = true;
        for (int i = 0; i < 900 && !HasFatalFailure(); ++i) frame();
        // ...then a burst of random input, with the bot's own pointer let go.
        bot.enabled = false;
        InputInjector::Clear();
        for (int i = 0; i < 60 && !HasFatalFailure(); ++i) {
            events += RandomEvent();
            while (backend().hasQueuedInput() || InputInjector::busy()) frame();
            for (int idle = Pick(30); idle > 0; --idle) frame();
        }
    }
    EXPECT_GE(events, 3000);
    for (const char* scene : {"Intro", "Splash", "MainScene", "Level"}) EXPECT_TRUE(scenes.count(scene)) << scene;
    // The bot got somewhere between the bursts.
    EXPECT_GT(std::get<4>(best), 0);
}

}  // namespace
