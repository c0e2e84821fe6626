#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "app/desktop/DesktopHostActivity.h"
#include "app/desktop/DesktopServices.h"
#include "app/desktop/GameServiceScreen.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "meta/Achievements_LeaderBoard.h"
#include "support/Harness.h"

using namespace lumora;

namespace {

// The whole game as the app starts it, in a fresh data directory.
class GameStartTest : public lumora::testing::Harness {
protected:
    // The desktop services are uninstalled only after the harness has finished its own teardown.
    void TearDown() override {
        Harness::TearDown();
        DesktopServices::Uninstall();
    }
    // An ASSERT that fails in here leaves only this helper, not the test that called it.
    void Start() {
        DesktopServices::Install({});
        GameOptions options;
        options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Advance(1.0f);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    }
    // The app ends and starts again on the same data directory.
    void Restart() {
        // Takes the run apart before starting anew: engine, services, scene registry, then the
        // store, which is reopened from the same file. Skipping the reopening would let values
        // held in memory pass for saved ones.
        Engine::Reset();
        DesktopServices::Uninstall();
        SceneManager::ClearRegistry();
        SettingsStore::Close();
        SettingsStore::Open(dataDir() + "/settings.db");
        Start();
    }
};

TEST_F(GameStartTest, EveryStartReplacesTheOneReminder) {
    Start();
    auto first = DesktopHostActivity::Pending();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].id, 1554400);
    // 172800 seconds is 48 hours.
    EXPECT_EQ(first[0].delaySeconds, 172800);
    EXPECT_EQ(first[0].title, "Pellimor");

    for (int run = 0; run < 3; ++run) Restart();
    auto later = DesktopHostActivity::Pending();
    // Four starts have each scheduled a reminder, yet one remains because they share an id.
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].id, 1554400);
    EXPECT_EQ(SettingsStore::Get().GetInt("NotificationsSet"), 1);
}

TEST_F(GameStartTest, TheBootedGameSignsInAndTheMapOpensTheAchievementsScreen) {
    Start();
    ASSERT_NE(Achievements_LeaderBoard::instance(), nullptr);
    EXPECT_TRUE(Achievements_LeaderBoard::instance()->Authenticated());
    EXPECT_EQ(SceneManager::Find("Achievements_LeaderBoard"), Achievements_LeaderBoard::instance()->gameObject);

    SceneObject* button = SceneManager::FindByName("BtnAchievements");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    TapCanvas(CanvasCenter(*button));
    Frames(1);
    ASSERT_NE(GameServiceScreen::current(), nullptr);
}

TEST_F(GameStartTest, OfflineGameServiceLeavesThePlayerSignedOut) {
    DesktopServices::Options services;
    services.gameServiceOffline = true;
    DesktopServices::Install(services);
    GameOptions options;
    options.startScene = "MainScene";
    ASSERT_TRUE(Game::Boot(options)) << Game::error();
    Advance(1.0f);
    ASSERT_NE(Achievements_LeaderBoard::instance(), nullptr);
    EXPECT_FALSE(Achievements_LeaderBoard::instance()->Authenticated());
    EXPECT_TRUE(Log::Contains("GPGS ++++   Failed to sign in with Google Play Games."));
}

}  // namespace
