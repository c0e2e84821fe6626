#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "meta/LevelSelectManager.h"
#include "platform/Engine.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/Services.h"
#include "scenes/Game.h"
#include "app/desktop/DesktopServices.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

// The real game from the menu scene: play, a world, a level, and home again.
class MapFlowTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        map_kit::StoreProgress(0, 1, 3);
        DesktopServices::Install({});
        GameOptions options;
        options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Advance(0.5f);
    }
    void TearDown() override {
        Engine::Reset();
        DesktopServices::Uninstall();
        MapTest::TearDown();
    }
    SceneObject* Tab(int p, int w) { return Find("WorldPacksHolder")->GetChild(p)->GetChild(0)->GetChild(w + 1); }
};

TEST_F(MapFlowTest, FromPlayThroughAWorldIntoALevelAndBackToItsList) {
    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.f);
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    ASSERT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
    // The list snapped to the selected world: its tab is in view and takes the tap.
    Press(Tab(0, 1)->Path());
    Advance(2.f);
    ASSERT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    // The level list snapped to the player's level, the fourth: its tile takes the tap.
    Press(Find("LevelPacksHolder")->GetChild(0)->GetChild(0)->GetChild(4)->Path());
    Advance(2.f);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(LevelsParser::selectedWorld(), 1);
    EXPECT_EQ(LevelsParser::selectedLevel(), 3);

    ASSERT_NE(GameplayManager::gameplayManager(), nullptr);
    GameplayManager::gameplayManager()->HomeButtonClicked();
    Advance(3.f);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    map = LevelSelectManager::levelSelectManager();
    EXPECT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    EXPECT_FALSE(map->loadingHolder->activeSelf());
}

// Continue skips the map: the tap to a board that takes swipes is the launch's whole wait.
TEST_F(MapFlowTest, ContinueGoesStraightIntoTheLastUnlockedLevelWithinOneAndAHalfSeconds) {
    // A locked world tapped earlier must not steer Continue.
    LevelsParser::selectedWorld() = 3;
    Press("Canvas/MainMenu/BtnContinue");
    float waited = 2.f / 60;  // the press's own two frames
    while (waited < 3.f && !(SceneManager::ActiveSceneName() == "Level" && GameplayManager::gameplayManager() &&
                             !GameplayManager::gameFinished())) {
        Advance(1.f / 60);
        waited += 1.f / 60;
    }
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_FALSE(GameplayManager::gameFinished());
    EXPECT_LE(waited, 1.5f);
    EXPECT_EQ(LevelsParser::selectedPack(), 0);
    EXPECT_EQ(LevelsParser::selectedWorld(), 1);
    EXPECT_EQ(LevelsParser::selectedLevel(), 3);
    EXPECT_FALSE(Find("LoadingHolder")->activeSelf());
}

TEST_F(MapFlowTest, ContinueIsHiddenOnceEveryLevelIsSolvedAndPlayStillOpensTheMap) {
    EXPECT_TRUE(Find("Canvas/MainMenu/BtnContinue")->activeSelf());
    map_kit::StoreProgress(6, 3, 15, true);
    SceneManager::LoadScene("MainScene");
    Advance(0.5f);
    EXPECT_FALSE(Find("Canvas/MainMenu/BtnContinue")->activeSelf());
    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.f);
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    EXPECT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
}

// The daily puzzle is opened from the menu's calendar: leaving it by home or by Next after the
// finish lands there again, never on a catalogue level list.
TEST_F(MapFlowTest, LeavingOrFinishingTheDailyPuzzleReturnsToTheMenuWithItsCalendar) {
    for (bool viaNext : {false, true}) {
        SCOPED_TRACE(viaNext ? "next" : "home");
        Press("Canvas/MainMenu/BtnDaily");
        Advance(1.5f);
        ASSERT_TRUE(Find("Canvas/PopUps/PopUpDaily")->activeSelf());
        Press("Canvas/PopUps/PopUpDaily/AnimationHolder/Body/ButtonsHolder/BtnPlay");
        Advance(2.f);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
        GameplayManager* gm = GameplayManager::gameplayManager();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->levelSource, nullptr);
        if (viaNext) gm->NextLevelPressed();
        else gm->HomeButtonClicked();
        Advance(3.f);
        ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScene");
        LevelSelectManager* map = LevelSelectManager::levelSelectManager();
        EXPECT_TRUE(map->IsCurrentMenu(map->mainMenu));
        EXPECT_FALSE(map->levelSelectMenu->activeSelf());
        EXPECT_TRUE(Find("Canvas/PopUps/PopUpDaily")->activeSelf());
        EXPECT_FALSE(map->loadingHolder->activeSelf());
        Press("Canvas/PopUps/PopUpDaily/AnimationHolder/Body/ButtonsHolder/BtnClose");
        Advance(1.5f);
    }
    // A catalogue level afterwards goes back to its level list as before.
    Press("Canvas/MainMenu/BtnContinue");
    Advance(2.f);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    GameplayManager::gameplayManager()->HomeButtonClicked();
    Advance(3.f);
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    EXPECT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    EXPECT_FALSE(Find("Canvas/PopUps/PopUpDaily")->activeSelf());
}

TEST_F(MapFlowTest, WatchingASponsoredVideoInTheShopPaysThirtyCoins) {
    // The reachability answer is scripted; the videos come from the desktop stand-ins.
    Services::Get().system = &services->system;
    ProductSettings::Set("ads.videoSeconds", "5");
    const int before = GlobalVariables::coins();
    Press("Canvas/TopBar/Coins");
    Advance(0.5f);
    Press("BtnWatchVideo");
    ASSERT_NE(Find("SponsoredVideo"), nullptr);
    Advance(4.f);
    EXPECT_EQ(GlobalVariables::coins(), before);
    Advance(1.5f);
    EXPECT_EQ(Find("SponsoredVideo"), nullptr);
    EXPECT_EQ(GlobalVariables::coins(), before + 30);
    EXPECT_TRUE(Find("AddCoinsAnimationHolder")->activeSelf());
}

}  // namespace
