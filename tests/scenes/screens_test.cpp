#include <sqlite3.h>

#include <gtest/gtest.h>

#include "catalogue/LevelsParser.h"
#include "level/GameplayManager.h"
#include "catalogue/SettingsKeys.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "meta/AdsManager.h"
#include "scenes/Clips.h"
#include "scenes/Game.h"
#include "scenes/Theme.h"
#include "support/MapTestKit.h"
#include "support/TempDir.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

const std::string kPopUps = "Canvas/PopUps/";

class ScreensTest : public scenes_kit::HeadlessTest {
protected:
    bool Shown(const std::string& path) {
        SceneObject* o = SceneManager::Find(path);
        return o && o->activeInHierarchy();
    }
    void StoreProgress(int pack, int world, int level) {
        SettingsStore& store = SettingsStore::Get();
        store.SetInt(SettingsKeys::Stars, 40);
        store.SetInt(SettingsKeys::LastUnlockedPack, pack);
        store.SetInt(SettingsKeys::LastUnlockedWorld, world);
        store.SetInt(SettingsKeys::LastUnlockedLevel, level);
    }
    // "MainScene", or "Level" at the first level (through the curtain, as from the map).
    void BootInto(const std::string& scene, bool offline = false) {
        system_.reachability = offline ? SystemServices::Reachability::NotReachable
                                       : SystemServices::Reachability::ViaLocalArea;
        Services::Get().system = &system_;
        GameOptions options;
        if (scene == "Level") options.pack = options.world = options.level = 0;
        else options.startScene = scene;
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Frame();
        Frame();
        Advance(scene == "Level" ? 1.5f : 0.5f);
    }
    // Nothing ready to watch: neither video source has a video.
    void NoVideos() {
        Services::Get().placementAds = nullptr;
        if (AdsManager::instance()) AdsManager::instance()->rewardedVideoAd = nullptr;
    }
    // True when a tap on that object would land on it or inside `popUp`: nothing else is drawn
    // over it.
    bool OnTop(const std::string& popUp, const std::string& control) {
        SceneObject* p = SceneManager::Find(popUp);
        SceneObject* c = SceneManager::Find(control);
        if (!p || !c || !c->activeInHierarchy()) return false;
        auto hits = UISystem::HitTest(c->CanvasPosition());
        return !hits.empty() && (hits.front() == p || hits.front()->IsChildOf(p));
    }
    map_kit::FakeSystem system_;
};

const std::string kWorldsRoot = "Canvas/WorldSelectMenu/AnimationHolder/WorldSelectMenuScroll/WorldPacksHolder/";
const std::string kLevelsRoot =
    "Canvas/LevelSelectMenu/AnimationHolder/LevelSelectMenuScroll/LevelPacksHolder/LevelPack/Tabs/";

Rect UiBounds(const SceneObject& o) {
    Vec2 c[4];
    o.CanvasCorners(c);
    return Rect::Around(c);
}

// Where a list's snapped row stands: the list's origin, in its scroll view's space.
float OffOrigin(SceneObject* holder, SceneObject* row) {
    SceneObject* view = holder->parent();
    const float origin = view->RectSize().y * (holder->anchorMin.y - 0.5f);
    return view->CanvasToLocal(row->CanvasPosition()).y - origin;
}

TEST_F(ScreensTest, TheMapOpensWhereThePlayerIsOnTheFirstVisit) {
    StoreProgress(2, 1, 5);
    BootInto("MainScene");
    Advance(0.5f);
    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.0f);
    SceneObject* worlds = SceneManager::FindByName("WorldPacksHolder");
    ASSERT_NE(worlds, nullptr);
    // Pack 3 (index 2): the row above world 2 (index 1) is world 1's tab.
    SceneObject* above = SceneManager::Find("Canvas/WorldSelectMenu/AnimationHolder/WorldSelectMenuScroll/"
                                            "WorldPacksHolder/Pack3/Tabs/World1");
    ASSERT_NE(above, nullptr);
    EXPECT_NEAR(OffOrigin(worlds, above), 0, 1);

    Press("Canvas/WorldSelectMenu/AnimationHolder/WorldSelectMenuScroll/WorldPacksHolder/Pack3/Tabs/World2/Button");
    Advance(2.0f);
    ASSERT_TRUE(Shown("Canvas/LevelSelectMenu"));
    SceneObject* levels = SceneManager::FindByName("LevelPacksHolder");
    SceneObject* tile = SceneManager::Find("Canvas/LevelSelectMenu/AnimationHolder/LevelSelectMenuScroll/"
                                           "LevelPacksHolder/LevelPack/Tabs/Level6");
    ASSERT_NE(tile, nullptr);
    // As in the world list, the row above the player's level sits at the origin: the level
    // just finished shows whole inside the view, not cut by its top edge under the header.
    SceneObject* finished = tile->parent()->Find("Level5");
    ASSERT_NE(finished, nullptr);
    EXPECT_NEAR(OffOrigin(levels, finished), 0, 1);
    const Rect view = UiBounds(*levels->parent());
    for (SceneObject* row : {finished, tile}) {
        const Rect r = UiBounds(*row);
        EXPECT_TRUE(r.y >= view.y && r.y + r.h <= view.y + view.h) << row->name << " is cut by the view's edge";
    }
}

// Back on the map after the first level: its tile shows whole above the next one and takes a
// press, which replays it.
TEST_F(ScreensTest, TheLevelJustFinishedTakesAPressOnTheMap) {
    StoreProgress(0, 0, 1);
    BootInto("MainScene");
    Advance(0.5f);
    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.0f);
    Press(kWorldsRoot + "Pack1/Tabs/World1/Button");
    Advance(2.0f);
    ASSERT_TRUE(Shown("Canvas/LevelSelectMenu"));
    Press(kLevelsRoot + "Level1/Button");
    Advance(2.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(LevelsParser::selectedLevel(), 0);
}

const std::string kWorlds = "Canvas/WorldSelectMenu/AnimationHolder/WorldSelectMenuScroll/WorldPacksHolder/";
const std::string kLevels = "Canvas/LevelSelectMenu/AnimationHolder/LevelSelectMenuScroll/LevelPacksHolder/LevelPack/Tabs/";

// Locked worlds and levels carry a padlock, and a tap on one says what opens it.
TEST_F(ScreensTest, LockedEntriesShowALockAndSayWhatOpensThem) {
    StoreProgress(0, 1, 2);
    BootInto("MainScene");
    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.0f);
    for (auto [world, locked] : {std::pair{"World1", false}, {"World2", false}, {"World3", true}, {"World4", true}})
        EXPECT_EQ(Shown(kWorlds + "Pack1/Tabs/" + world + "/AnimationHolder/LockImage"), locked) << world;
    EXPECT_TRUE(Shown(kWorlds + "Pack2/Tabs/World1/AnimationHolder/LockImage"));

    LevelsParser* parser = LevelsParser::levelParser();
    auto title = [parser](int p, int w) { return parser->WorldAttribute(p, w, "title"); };
    SceneObject* toast = SceneManager::Find("Canvas/Toast");
    ASSERT_NE(toast, nullptr);
    auto said = [&] { return toast->Find("Text")->GetComponent<Text>()->text; };
    EXPECT_FALSE(toast->activeSelf());
    Press(kWorlds + "Pack1/Tabs/World3/Button");
    EXPECT_TRUE(toast->activeSelf());
    EXPECT_EQ(said(), "Solve every level of " + title(0, 1) + " to open " + title(0, 2) + ".");
    // The first world of a pack waits for the last world of the pack before.
    EXPECT_EQ(parser->WhatUnlocks(1, 0, -1), "Solve every level of " + title(0, 3) + " to open " + title(1, 0) + ".");
    EXPECT_FALSE(Shown("Canvas/LevelSelectMenu")) << "a locked world stays closed";
    Advance(4.0f);
    EXPECT_FALSE(toast->activeSelf()) << "the line goes away by itself";

    Press(kWorlds + "Pack1/Tabs/World2/Button");
    Advance(2.0f);
    ASSERT_TRUE(Shown("Canvas/LevelSelectMenu"));
    for (auto [level, locked] : {std::pair{"Level1", false}, {"Level3", false}, {"Level4", true}, {"Level9", true}})
        EXPECT_EQ(Shown(kLevels + level + "/AnimationHolder/LockImage"), locked) << level;
    Press(kLevels + "Level5/Button");
    EXPECT_EQ(said(), "Solve Level 4 to open Level 5.");
    Advance(1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene") << "a locked level does not start";
}

// What the database file holds for a key, past the store's memory ("" when absent): proves a save.
std::string OnDisk(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT CASE type WHEN 0 THEN CAST(int_value AS TEXT) ELSE text_value END FROM settings "
                          "WHERE key = ?1";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

class SavedTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        SettingsStore::Close();
        SettingsStore::Open(file);
    }
    TempDir dir;
    std::string file = dir.File("settings.db");
};

// A player who always leaves from inside a level still gets the date the first daily reward
// counts from: written when the app is paused or quits, whatever the scene.
TEST_F(SavedTest, TheFirstPauseOrQuitInALevelStoresTheQuitTime) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        BootInto("Level");
        ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
        ASSERT_EQ(OnDisk(file, SettingsKeys::VremeQuit), "");
        if (quit) Engine::SendQuit();
        else Engine::SendPause(true);
        EXPECT_EQ(OnDisk(file, SettingsKeys::VremeQuit), DateTime::Now().ToText());
        SettingsStore::Get().DeleteKey(SettingsKeys::VremeQuit);
        SettingsStore::Get().Save();
        Engine::Reset();
        SceneManager::ClearRegistry();
    }
}

// The start is saved as it is counted: a run closed before the splash ends still counts.
TEST_F(SavedTest, TheAppStartIsSavedWhenTheSplashCountsIt) {
    ASSERT_TRUE(Game::Boot(GameOptions{})) << Game::error();
    for (int i = 0; i < 600 && SceneManager::ActiveSceneName() != "Splash"; ++i) Frame();
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Splash");
    Frame();
    EXPECT_EQ(OnDisk(file, SettingsKeys::AppStartedNumber), "1");
}

// The window's bars round the canvas show the game's backdrop, in every scene.
TEST_F(ScreensTest, TheBarsRoundTheCanvasShowTheBackdrop) {
    for (const char* scene : {"MainScene", "Level"}) {
        BootInto(scene);
        EXPECT_EQ(Engine::lastDrawList().clearColor, Theme::Backdrop) << scene;
        Engine::Reset();
        SceneManager::ClearRegistry();
    }
}

// Leaving a level drops its found words: the pause pop-up says so instead of promising them.
TEST_F(ScreensTest, ThePausePopUpSaysGoingHomeStartsTheLevelOver) {
    BootInto("Level");
    Press("Canvas/BtnPause");
    Advance(0.6f);
    SceneObject* message = SceneManager::Find(kPopUps + "PausePopup/AnimationHolder/Body/ContentHolder/TextBG/TextMessage");
    ASSERT_NE(message, nullptr);
    const std::string text = message->GetComponent<Text>()->text;
    EXPECT_EQ(text.find("wait"), std::string::npos) << text;
    EXPECT_NE(text.find("starts this level over"), std::string::npos) << text;
}

// Every pop-up a scene can open shows above what opened it, and its button takes the tap.
struct PopUpCase {
    const char* what;
    std::string scene;
    bool offline;
    std::vector<std::string> presses;  // the way there; "back" is the back key
    std::string popUp, button;
    std::string stillShown;  // what opened it, still there once it closed ("" for the board)
};

const PopUpCase kPopUpCases[] = {
    {"LevelPause", "Level", false, {"Canvas/BtnPause"}, kPopUps + "PausePopup",
     kPopUps + "PausePopup/AnimationHolder/Body/ButtonsHolder/BtnContinue", ""},
    {"LevelJar", "Level", false, {"Canvas/BtnExtraWords"}, kPopUps + "ExtraWordsPopup",
     kPopUps + "ExtraWordsPopup/AnimationHolder/BtnClose", ""},
    {"LevelNoConnection", "Level", true, {"Canvas/BtnCoins"}, kPopUps + "NoInternetPopup",
     kPopUps + "NoInternetPopup/AnimationHolder/Body/BtnOk", ""},
    {"LevelShopNoVideo", "Level", false,
     {"Canvas/BtnCoins", kPopUps + "ShopMenu/AnimationHolder/Body/VideoOffer/BtnWatchVideo"},
     kPopUps + "PopUpVideoNotAvailable", kPopUps + "PopUpVideoNotAvailable/AnimationHolder/Body/BtnOk",
     kPopUps + "ShopMenu"},
    {"MapSoundSettings", "MainScene", false, {"Canvas/MainMenu/BtnSettings"}, kPopUps + "PopUpSettings",
     kPopUps + "PopUpSettings/AnimationHolder/Body/ButtonsHolder/BtnDone", "Canvas/MainMenu"},
    {"MapQuit", "MainScene", false, {"back"}, kPopUps + "PopUpQuit", kPopUps + "PopUpQuit/AnimationHolder/Body/BtnOk",
     "Canvas/MainMenu"},
    {"MapNoConnection", "MainScene", true, {"Canvas/TopBar/Coins"}, kPopUps + "PopUpNoInternet",
     kPopUps + "PopUpNoInternet/AnimationHolder/Body/BtnOk", "Canvas/MainMenu"},
    {"MapShopNoVideo", "MainScene", false,
     {"Canvas/TopBar/Coins", "Canvas/ShopMenu/AnimationHolder/Body/VideoOffer/BtnWatchVideo"},
     kPopUps + "PopUpVideoNotAvailable", kPopUps + "PopUpVideoNotAvailable/AnimationHolder/Body/BtnOk",
     "Canvas/ShopMenu"},
};

class PopUpOrderTest : public ScreensTest, public ::testing::WithParamInterface<PopUpCase> {};

TEST_P(PopUpOrderTest, IsDrawnAboveWhatOpenedIt) {
    const PopUpCase& c = GetParam();
    BootInto(c.scene, c.offline);
    NoVideos();
    for (const std::string& step : c.presses) {
        if (step == "back") {
            backend->PressBack();
            Frame();
        } else {
            Press(step);
        }
        Advance(0.6f);
    }
    ASSERT_TRUE(Shown(c.popUp));
    EXPECT_TRUE(OnTop(c.popUp, c.button));
    Press(c.button);
    Advance(1.3f);
    EXPECT_FALSE(Shown(c.popUp));
    if (!c.stillShown.empty()) {
        EXPECT_TRUE(Shown(c.stillShown));
    }
}

// A pop-up that has played its closing animation shows nothing, so it must not keep the tap
// meant for what lies under it, though the menu still counts it open for a while.
TEST_P(PopUpOrderTest, ATapJustAfterItsClosingAnimationReachesWhatLiesUnder) {
    const PopUpCase& c = GetParam();
    BootInto(c.scene, c.offline);
    NoVideos();
    for (const std::string& step : c.presses) {
        if (step == "back") {
            backend->PressBack();
            Frame();
        } else {
            Press(step);
        }
        Advance(0.6f);
    }
    ASSERT_TRUE(Shown(c.popUp));
    Press(c.button);
    Advance(Clips::kPopUpCloseSeconds + 0.1f);
    if (c.stillShown.empty()) {
        ASSERT_FALSE(GameplayManager::gameFinished());
        Press("Canvas/BtnShuffle");
        EXPECT_TRUE(GameplayManager::gameFinished()) << "the shuffle did not start";
    } else if (c.stillShown == "Canvas/MainMenu") {
        Press("Canvas/MainMenu/ButtonPlay");
        EXPECT_TRUE(Shown("Canvas/ClicksBlocker")) << "the way to the map did not start";
    } else {
        Press(c.stillShown + "/AnimationHolder/Body/BtnClose");
        Advance(1.5f);
        EXPECT_FALSE(Shown(c.stillShown)) << "the shop did not close";
    }
}

// The calendar shows each day's wheel size, which follows the week.
TEST_F(ScreensTest, TheDailyCalendarShowsEachDaysWheelSize) {
    DateTime::SetNowSource([] { return DateTime{2027, 3, 10, 12, 0, 0}; });
    BootInto("MainScene");
    Press("Canvas/MainMenu/BtnDaily");
    Advance(0.6f);
    ASSERT_TRUE(Shown(kPopUps + "PopUpDaily"));
    const int offset = DateTime{2027, 3, 1}.Weekday();
    for (int day = 1; day <= 31; ++day) {
        const int weekday = DateTime{2027, 3, day}.Weekday();
        SceneObject* size = SceneManager::Find(kPopUps + "PopUpDaily/AnimationHolder/Body/ContentHolder/Day" +
                                               std::to_string(offset + day - 1) + "/Size");
        ASSERT_NE(size, nullptr) << day;
        EXPECT_EQ(size->GetComponent<Text>()->text, weekday < 2 ? "5" : weekday < 5 ? "6" : "7") << "March " << day;
    }
    DateTime::SetNowSource(nullptr);
}

// A button that opens a pop-up, tapped while the last pop-up has faded out but still counts as
// open, is not dropped: its pop-up comes once the menu lets it.
class PopUpSoonTest : public ScreensTest {
protected:
    void Check(const std::string& open, const std::string& close, const std::string& next, const std::string& popUp) {
        Press(open);
        Advance(0.6f);
        Press(close);
        Advance(Clips::kPopUpCloseSeconds + 0.1f);
        Press(next);
        EXPECT_FALSE(Shown(popUp)) << "the menu still counts the last pop-up open";
        Advance(1.f);
        EXPECT_TRUE(Shown(popUp));
    }
};

TEST_F(PopUpSoonTest, PauseRightAfterTheJarClosed) {
    BootInto("Level");
    Check("Canvas/BtnExtraWords", kPopUps + "ExtraWordsPopup/AnimationHolder/BtnClose", "Canvas/BtnPause",
          kPopUps + "PausePopup");
}

TEST_F(PopUpSoonTest, TheCalendarRightAfterTheSettingsClosed) {
    BootInto("MainScene");
    Check("Canvas/MainMenu/BtnSettings", kPopUps + "PopUpSettings/AnimationHolder/Body/ButtonsHolder/BtnDone",
          "Canvas/MainMenu/BtnDaily", kPopUps + "PopUpDaily");
}

INSTANTIATE_TEST_SUITE_P(Screens, PopUpOrderTest, ::testing::ValuesIn(kPopUpCases),
                         [](const ::testing::TestParamInfo<PopUpCase>& info) { return std::string(info.param.what); });

}  // namespace
