#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "services/GameAnalytics.h"
#include "services/SoundManager.h"
#include "scenes/Game.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

class BootTest : public scenes_kit::HeadlessTest {
protected:
    // A path that finds nothing counts as not shown, so a false result does not tell a hidden
    // object from a missing one. The tests that expect false have therefore expected true for the
    // same path at another point.
    bool Shown(const std::string& path) {
        SceneObject* o = SceneManager::Find(path);
        return o && o->activeInHierarchy();
    }
    // Boots straight into the menu scene and lets it start; false when the boot failed.
    bool BootIntoMainScene() {
        GameOptions options;
        // Naming the start scene skips the intro and the splash, which take about 6.5 seconds of
        // game time in the test below.
        options.startScene = "MainScene";
        if (!Game::Boot(options)) return false;
        Frame();
        Frame();
        return true;
    }
};

TEST_F(BootTest, RunsFromTheIntroThroughTheSplashToTheMainMenu) {
    ASSERT_TRUE(Game::Boot(GameOptions{})) << Game::error();
    // Frame by frame: when each scene became the active one, in game time.
    auto runUntil = [this](const char* scene, float limit) {
        // The limit is counted in game time from this call. Running into it is not reported: the
        // current time comes back either way, so the caller must check the active scene's name
        // itself. If the scene is already active, no frame is run.
        const float start = Engine::time();
        while (SceneManager::ActiveSceneName() != scene && Engine::time() - start < limit) Frame();
        return Engine::time();
    };
    const float intro = runUntil("Intro", 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Intro");
    const float splash = runUntil("Splash", 3);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Splash");
    EXPECT_NEAR(splash - intro, 1.5f, 0.1f);
    const float main = runUntil("MainScene", 7);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    // The tolerance is two and a half frames at 60 per second, about 0.042 s. Together with the
    // next check, the splash may last from 5.05 s to about 5.09 s: a little late is fine, early is
    // not.
    EXPECT_NEAR(main - splash, 5.05f, 2.5f / 60);
    EXPECT_GE(main - splash, 5.05f);
    Advance(0.5f);

    MenuManager* menus = MenuManager::OnCanvas();
    ASSERT_NE(menus, nullptr);
    // Compares component pointers, so the manager must hold the very menu that sits in the scene,
    // not just one that looks like it.
    EXPECT_EQ(menus->currentMenu, SceneManager::Find("Canvas/MainMenu")->GetComponent<Menu>());
    EXPECT_TRUE(menus->currentMenu->IsOpen());
    EXPECT_TRUE(Shown("Canvas/MainMenu/ButtonPlay"));
    EXPECT_EQ(menus->ratePopUp, SceneManager::Find("Canvas/PopUps/PopUpRate"));
    // The constants are paths relative to the canvas, hence the prefix.
    for (const char* path : {MenuManager::kMessageTitle, MenuManager::kMessageText, MenuManager::kLoadingHolder})
        EXPECT_NE(SceneManager::Find(std::string("Canvas/") + path), nullptr) << path;
    EXPECT_TRUE(SceneManager::Find("Canvas/LoadingMenu/AnimationHolder")->GetComponent<Animator>()->HasState("Arriving"));
    EXPECT_FALSE(menus->popupOpened);
    EXPECT_TRUE(SoundManager::Instance()->menuMusic->isPlaying());
}

TEST_F(BootTest, CreatesTheRunWideObjectsInOrderAndKeepsThemAcrossLoads) {
    ASSERT_TRUE(BootIntoMainScene()) << Game::error();
    std::vector<std::string> roots;
    for (const auto& r : SceneManager::PersistentScene()->roots()) roots.push_back(r->name);
    const std::vector<std::string> order = {"GlobalVariables", "LevelsParser", "SoundManager", "AdsManager",
                                            "GameAnalytics"};
    std::vector<std::string> ours;
    for (const std::string& r : roots)
        if (std::find(order.begin(), order.end(), r) != order.end()) ours.push_back(r);
    EXPECT_EQ(ours, order);

    GlobalVariables* globals = GlobalVariables::globalVariables();
    LevelsParser* parser = LevelsParser::levelParser();
    SoundManager* sound = SoundManager::Instance();
    GameAnalytics* reporter = GameAnalytics::instance();
    ASSERT_TRUE(globals && parser && sound && reporter);
    EXPECT_GT(parser->PackCount(), 0);
    EXPECT_NE(Services::Get().engineAnalytics, nullptr);
    EXPECT_NE(Services::Get().appAnalytics, nullptr);
    EXPECT_EQ(ProductSettings::Get("analytics.levelUpEvent"), "level_up");

    SceneManager::LoadScene("Loading");
    Frame();
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Loading");
    EXPECT_EQ(GlobalVariables::globalVariables(), globals);
    EXPECT_EQ(LevelsParser::levelParser(), parser);
    EXPECT_EQ(SoundManager::Instance(), sound);
    EXPECT_EQ(GameAnalytics::instance(), reporter);
    // The loading scene passes on to the menu scene.
    Advance(1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(BootTest, EverySoundSourceHasItsClip) {
    GameOptions options;
    options.startScene = "Loading";
    ASSERT_TRUE(Game::Boot(options));
    // No frame has run yet, so Boot itself must have set up the sound manager and its sources.
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    for (AudioSource* s : {sound->buttonClick, sound->menuMusic, sound->gameplayMusic, sound->showPopup,
                           sound->hidePopup, sound->shopItemBought, sound->loadingArrive, sound->loadingDepart,
                           sound->letterSelected, sound->wordSolved, sound->wrongWord, sound->bonuscoin, sound->hint,
                           sound->shuffle, sound->claimExtraCoins, sound->levelFinished}) {
        // Has to be an assert, since the next line reads through the pointer.
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->clip, nullptr);
    }
    EXPECT_TRUE(sound->menuMusic->loop);
    EXPECT_TRUE(sound->gameplayMusic->loop);
    EXPECT_FALSE(sound->buttonClick->loop);
}

TEST_F(BootTest, UnknownStartSceneIsRefusedWithAReason) {
    GameOptions options;
    options.startScene = "Nowhere";
    EXPECT_FALSE(Game::Boot(options));
    EXPECT_NE(Game::error().find("Nowhere"), std::string::npos);
}

TEST_F(BootTest, ChosenLevelOpensTheGameplaySceneOrIsRefused) {
    GameOptions bad;
    bad.pack = 0;
    bad.world = 0;
    bad.level = 999;
    EXPECT_FALSE(Game::Boot(bad));
    EXPECT_NE(Game::error().find("There is no level 0, 0, 999"), std::string::npos);

    Engine::Reset();
    SceneManager::ClearRegistry();
    GameOptions locked;
    locked.pack = 0;
    locked.world = 1;
    locked.level = 2;
    EXPECT_FALSE(Game::Boot(locked));
    EXPECT_NE(Game::error().find("Level 0, 1, 2 is locked: the last unlocked level is 0, 0, 0"), std::string::npos)
        << Game::error();

    // Once the player got there, it plays.
    Engine::Reset();
    SceneManager::ClearRegistry();
    SettingsStore::Get().SetInt("Stars", 60);
    SettingsStore::Get().SetInt("LastUnlockedWorld", 1);
    SettingsStore::Get().SetInt("LastUnlockedLevel", 2);
    const GameOptions& good = locked;
    ASSERT_TRUE(Game::Boot(good)) << Game::error();
    Frame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    EXPECT_EQ(LevelsParser::selectedWorld(), 1);
    EXPECT_EQ(LevelsParser::selectedLevel(), 2);
}

TEST_F(BootTest, SettingsPopUpTogglesTheSwitches) {
    ASSERT_TRUE(BootIntoMainScene()) << Game::error();
    Advance(0.5f);
    Press("Canvas/MainMenu/BtnSettings");
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_TRUE(MenuManager::OnCanvas()->popupOpened);
    Advance(0.5f);
    Press("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/MusicRow/Button");
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_TRUE(SceneManager::FindByName("MusicOnOff")->GetComponent<Image>() != nullptr);
    Press("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ButtonsHolder/BtnDone");
    Advance(1.3f);
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_FALSE(MenuManager::OnCanvas()->popupOpened);
}

}  // namespace

namespace {

// The menu scene has two sound controls: the combined button of the top bar and the settings
// panel's two switches. Whichever was used last, the marks tell the switches and a switch turned
// on in the panel is heard.
TEST_F(BootTest, SoundPanelAndCombinedButtonAgree) {
    ASSERT_TRUE(BootIntoMainScene()) << Game::error();
    Advance(0.5f);
    auto mark = [](const char* name) { return SceneManager::FindByName(name)->GetComponent<Image>()->enabled; };
    SoundManager* sound = SoundManager::Instance();
    const std::string panel = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/";
    auto openPanel = [&] {
        Press("Canvas/MainMenu/BtnSettings");
        Advance(0.5f);
    };
    auto closePanel = [&] {
        Press(panel + "ButtonsHolder/BtnDone");
        Advance(1.3f);
    };

    openPanel();
    EXPECT_FALSE(mark("MusicOnOff"));
    closePanel();

    Press("Canvas/TopBar/BtnSound");  // everything off, sources muted
    ASSERT_EQ(SoundManager::musicOn(), 0);
    openPanel();
    EXPECT_TRUE(mark("MusicOnOff"));
    EXPECT_TRUE(mark("SoundOnOff"));

    // Effects on: heard, while the music stays off and silent.
    Press(panel + "ContentHolder/EffectsRow/Button");
    Frame();
    EXPECT_EQ(SoundManager::soundOn(), 1);
    EXPECT_FALSE(mark("SoundOnOff"));
    EXPECT_FALSE(sound->buttonClick->mute);
    EXPECT_FALSE(sound->menuMusic->isPlaying());
    EXPECT_TRUE(Shown("Canvas/TopBar/BtnSound/SoundOff"));

    // Music on: playing and audible, and the top bar no longer says off.
    Press(panel + "ContentHolder/MusicRow/Button");
    Frame();
    EXPECT_EQ(SoundManager::musicOn(), 1);
    EXPECT_FALSE(mark("MusicOnOff"));
    EXPECT_TRUE(sound->menuMusic->isPlaying());
    EXPECT_FALSE(sound->menuMusic->mute);
    EXPECT_FALSE(Shown("Canvas/TopBar/BtnSound/SoundOff"));
}

}  // namespace
