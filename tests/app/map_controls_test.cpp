#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "meta/Achievements_LeaderBoard.h"
#include "meta/DailyRewards.h"
#include "meta/LevelSelectManager.h"
#include "services/MenuManager.h"
#include "services/ServiceFakes.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/Services.h"
#include "services/Toast.h"
#include "app/desktop/DesktopSystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "services/SoundManager.h"
#include "services/StoreLinks.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class MapControlsTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        map_kit::Boot(map_kit::Catalogue());
        Advance(0.1f);
        map = LevelSelectManager::levelSelectManager();
        menus = map->menuManager;
    }
    LevelSelectManager* map = nullptr;
    MenuManager* menus = nullptr;
};

TEST_F(MapControlsTest, BackKeyOnTheMainMenuAsksToQuitAndBackAgainCloses) {
    Back();
    EXPECT_TRUE(map->quitPopUp->activeSelf());
    Back();
    // Closing takes time: the pop-up is checked only after 1.3 seconds, when it should be inactive
    // and popupOpened cleared.
    Advance(1.3f);
    EXPECT_FALSE(map->quitPopUp->activeSelf());
    EXPECT_FALSE(menus->popupOpened);
    // A second back press cancels the question; it must not count as a yes.
    EXPECT_EQ(services->system.quits, 0);
}

TEST_F(MapControlsTest, QuitStoresTheQuitTimeAndEndsTheGame) {
    Back();
    Advance(0.5f);
    Press("BtnQuit");
    EXPECT_EQ(services->system.quits, 1);
    EXPECT_TRUE(SettingsStore::Get().HasKey("VremeQuit"));
}

TEST_F(MapControlsTest, BackKeyStepsBackFromTheLevelListToTheMainMenu) {
    // Goes forward by direct calls, since only the way back is under test here.
    map->ShowWorldSelectMenu();
    Advance(2.f);
    map->WorldSelected();
    Advance(2.f);
    ASSERT_TRUE(map->IsCurrentMenu(map->levelSelectMenu));
    Back();
    Advance(2.f);
    EXPECT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
    Back();
    Advance(2.f);
    EXPECT_TRUE(map->IsCurrentMenu(map->mainMenu));
    // Reaching the main menu by the back key must not raise the quit question with the same press.
    EXPECT_FALSE(map->quitPopUp->activeSelf());
}

TEST_F(MapControlsTest, BackKeyClosesTheShopAndTheCongratulation) {
    map->OpenShop();
    Advance(0.5f);
    ASSERT_TRUE(map->IsCurrentMenu(map->shopMenu));
    Back();
    Advance(0.5f);
    EXPECT_TRUE(map->IsCurrentMenu(map->mainMenu));
    // The shop must be switched off as well as no longer current.
    EXPECT_FALSE(map->shopMenu->activeSelf());
    EXPECT_FALSE(map->quitPopUp->activeSelf());

    // The congratulation is a pop-up rather than a menu, so it is opened and tracked through
    // MenuManager.
    ASSERT_TRUE(menus->ShowPopUpMenu(map->congratulationPopup));
    Back();
    Advance(1.3f);
    EXPECT_FALSE(map->congratulationPopup->activeSelf());
    EXPECT_FALSE(menus->popupOpened);
}

// A start that brings both the daily reward and the rate prompt: the back key deals with the
// daily reward first (and pays it), then with the rate pop-up, and never asks to quit meanwhile.
class MapBackWithDailyRewardTest : public map_kit::MapTest {};

TEST_F(MapBackWithDailyRewardTest, DailyRewardGoesFirstThenTheOtherPopUp) {
    SettingsStore& store = SettingsStore::Get();
    store.SetString("VremeQuit", DateTime{2026, 3, 9, 12, 0, 0}.ToText());
    store.SetInt("LevelReward", 2);
    store.SetInt("appStartedNumber", 6);
    store.Save();
    map_kit::Boot(map_kit::Catalogue());
    Advance(0.1f);
    LevelSelectManager* map = LevelSelectManager::levelSelectManager();
    SceneObject* rate = Find("PopUpRate");
    ASSERT_TRUE(DailyRewards::instance()->dailyRewardOpen);
    ASSERT_TRUE(rate->activeSelf());
    const int before = GlobalVariables::coins();

    Back();
    Advance(1.5f);
    EXPECT_FALSE(DailyRewards::instance()->dailyRewardOpen);
    EXPECT_EQ(GlobalVariables::coins(), before + 40);
    EXPECT_TRUE(rate->activeSelf());
    EXPECT_FALSE(map->quitPopUp->activeSelf());

    Back();
    Advance(1.3f);
    EXPECT_FALSE(rate->activeSelf());
    EXPECT_FALSE(map->quitPopUp->activeSelf());
    EXPECT_EQ(store.GetInt("alreadyRated"), 0);  // closing is no answer
}

TEST_F(MapControlsTest, SoundToggleStoresBothSwitchesAndShowsTheOffMark) {
    Press("BtnSound");
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_EQ(SoundManager::soundOn(), 0);
    EXPECT_EQ(SettingsStore::Get().GetInt("SoundOn"), 0);
    EXPECT_EQ(SettingsStore::Get().GetInt("MusicOn"), 0);
    EXPECT_TRUE(map->soundOffImageHolder->activeSelf());
    Press("BtnSound");
    EXPECT_EQ(SoundManager::musicOn(), 1);
    EXPECT_EQ(SettingsStore::Get().GetInt("MusicOn"), 1);
    EXPECT_FALSE(map->soundOffImageHolder->activeSelf());
}

// "More games" is the game's own page, never a store; a build that names none has no button.
TEST_F(MapControlsTest, MoreGamesOpensTheGamesOwnPageOrIsLeftOutWithoutOne) {
    auto rebuild = [this](const char* page) {
        ProductSettings::Set("app.homepage", page);
        SceneManager::LoadScene("MainScene");
        Advance(0.1f);
        map = LevelSelectManager::levelSelectManager();
    };
    rebuild("https://games.example/lumora");
    ProductSettings::Set("store.publisher", "Lumora");
    Press("BtnMoreGames");
    EXPECT_EQ(services->system.opened, (std::vector<std::string>{"https://games.example/lumora"}));
    EXPECT_FALSE(map->toast->IsShowing());

    // The opener could not start: the player is told, not left wondering.
    services->system.openSucceeds = false;
    Press("BtnMoreGames");
    EXPECT_TRUE(map->toast->IsShowing());
    EXPECT_EQ(map->toast->line(), "Could not open https://games.example/lumora");

    rebuild("");
    EXPECT_EQ(Find("BtnMoreGames"), nullptr);
    EXPECT_NE(Find("BtnAchievements"), nullptr);
}

TEST_F(MapControlsTest, AchievementsButtonOpensTheGameServicesScreen) {
    services_fakes::FakeGameService service;
    service.signedIn = true;
    Services::Get().gameService = &service;
    SceneManager::PersistentScene()->CreateRoot("Achievements")->AddComponent<Achievements_LeaderBoard>();
    Press("BtnAchievements");
    EXPECT_EQ(service.Count("achievements"), 1);
    Services::Get().gameService = nullptr;  // the fake goes before the context
}

TEST(StoreAddressTest, DesktopOpensOnlyWebAddresses) {
    // This test has no map fixture, so it brings its own engine context before touching the
    // product settings.
    EngineContext engine;
    ProductSettings::Set("store.host", "store.example");
    // Unescaped, the & would start a second query parameter; the id must arrive as one value with
    // %26 and %3D.
    ProductSettings::Set("app.packageId", "com.example.game&x=1");
    EXPECT_EQ(StoreLinks::PageAddress(), "https://store.example/store/apps/details?id=com.example.game%26x%3D1");
    // Web addresses pass unchanged, and market: ones are rewritten onto the configured host. An
    // empty result means refused, which covers other schemes, a space inside, a leading dash and
    // empty input.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"https://store.example/a?b=c", "https://store.example/a?b=c"},
        {"market://search?q=pub:Lumora%20Games", "https://store.example/store/search?q=pub:Lumora%20Games"},
        {"market://details?id=com.example", "https://store.example/store/apps/details?id=com.example"},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https://store.example/a b", ""},
        {"-https://x", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DesktopSystemServices::DesktopAddress(c.in), c.out) << c.in;
}

}  // namespace
