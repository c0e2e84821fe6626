// Overlays that cover the main menu without the pop-up bookkeeping: the menu holds still beneath.
#include <gtest/gtest.h>

#include "app/desktop/GameServiceScreen.h"
#include "catalogue/SettingsKeys.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/Game.h"
#include "services/MenuManager.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

class MenuHoldsStill : public scenes_kit::HeadlessTest {
protected:
    void BootMenu() {
        GameOptions options;
        options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Advance(1.5f);
        menus = MenuManager::OnCanvas();
        ASSERT_NE(menus, nullptr);
        ASSERT_NE(menus->particleHolder, nullptr);
        ASSERT_NE(menus->playBreathing, nullptr);
    }
    bool Moving() const { return menus->particleHolder->activeInHierarchy() && menus->playBreathing->speed > 0; }
    bool Still() const { return !menus->particleHolder->activeInHierarchy() && menus->playBreathing->speed == 0; }
    std::string Picture() const { return HeadlessBackend::Describe(backend->lastDrawList()); }
    MenuManager* menus = nullptr;
};

TEST_F(MenuHoldsStill, UnderTheGameServiceScreenNothingMovesUntilItCloses) {
    BootMenu();
    ASSERT_TRUE(Moving()) << "the menu's particles and PLAY button move while nothing covers it";
    const std::string bare = Picture();
    Advance(0.3f);
    ASSERT_NE(Picture(), bare) << "the bare menu moves, or this test shows nothing";

    GameServiceScreen* screen = GameServiceScreen::Open("Achievements", "Player", {}, "Nothing yet.");
    ASSERT_NE(screen, nullptr);
    Advance(1.0f);  // its fade-in
    EXPECT_TRUE(Still());
    const std::string covered = Picture();
    Advance(0.5f);
    EXPECT_EQ(Picture(), covered) << "something still moves under the screen";

    screen->Close();
    Advance(0.2f);
    EXPECT_TRUE(Moving());
}

TEST_F(MenuHoldsStill, UnderTheDailyRewardTheMenuHoldsStillUntilItCloses) {
    // Yesterday's visit: today's reward pops up as the menu opens.
    DateTime yesterday = DateTime::FromDayNumber(DateTime::Now().DayNumber() - 1);
    SettingsStore::Get().SetString("VremeQuit", yesterday.ToText());
    SettingsStore::Get().SetInt("LevelReward", 1);
    BootMenu();
    SceneObject* reward = SceneManager::FindByName("DailyReward");
    ASSERT_TRUE(reward && reward->activeInHierarchy()) << "no daily reward was offered";
    EXPECT_TRUE(Still());

    Press("Canvas/DailyReward/AnimationHolder/Body/BtnClose");
    Advance(3.0f);
    ASSERT_FALSE(reward->activeInHierarchy());
    EXPECT_TRUE(Moving());
}

TEST_F(MenuHoldsStill, WithReducedMotionTheBareMenuDrawsTheSamePictureEveryFrame) {
    // The backend presents nothing when the picture is unchanged (tests/sdl/backend_test.cpp).
    SettingsStore::Get().SetInt(SettingsKeys::ReducedMotion, 1);
    BootMenu();
    ASSERT_TRUE(Engine::reducedMotion());
    Advance(1.0f);
    const std::string still = Picture();
    Advance(2.0f);
    EXPECT_EQ(Picture(), still);
    Engine::SetReducedMotion(false);
}

}  // namespace
