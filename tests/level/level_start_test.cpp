// Starting a level: header, curtain, board flag, jar state, back key and sound button.
#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "services/MenuManager.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "services/SoundManager.h"
#include "services/Menu.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// Starts levels on the booted wheel scene and checks what the player meets first: the header, the
// curtain, the back key, pause, the shop without a network, and the sound switch. Tests boot level
// data, call StartLevel, then drive the returned GameplayManager directly or through button
// presses while Advance moves game time on. GameplayManager::gameFinished is the thread through
// most of it: true means the board is held, by the curtain or an open pop-up as well as by a
// finished level. Settings or services that a test replaces are put in place before the level
// boots.
class LevelStart : public WheelPlayer {};

// Stands in for the platform with the network reported as unreachable. The other calls do nothing,
// so a test using it can't open a page or end the process.
struct Offline : SystemServices {
    Reachability internetReachability() override { return Reachability::NotReachable; }
    void OpenURL(const std::string&) override {}
    void SetKeepScreenAwake(bool) override {}
    void Quit() override {}
};

// A closing pop-up can stay active for a while after its Menu stops counting as open, so both are
// asked. An inactive object answers false without its Menu being looked up.
bool IsOpen(SceneObject* popUp) { return popUp->activeSelf() && popUp->GetComponent<Menu>()->IsOpen(); }

TEST_F(LevelStart, HeaderShowsWorldTitleAndLevelNumberFromOne) {
    Boot(CatalogueXml(1, 2, 3, [](int, int, int) { return LevelSpec{}; }));
    ASSERT_NE(StartLevel(0, 1, 0), nullptr);
    auto* header = SceneManager::FindByName("LevelNameAndNumber")->GetComponent<Text>();
    EXPECT_EQ(header->text, "World 1 1");
    EXPECT_EQ(GameplayManager::gameplayManager()->targetWords, (std::vector<std::string>{"eat", "tea", "ate"}));
}

TEST_F(LevelStart, CurtainOpensAfterNineTenthsAndFreesTheBoard) {
    BootLevel({});
    GameplayManager* gm = StartLevel(0, 0, 0, true);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(GameplayManager::gameFinished());
    EXPECT_TRUE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(gm->loadingHolder->GetChild(0)->GetComponent<Animator>()->IsInState("LoadingDepart"));
    Advance(0.8f);
    EXPECT_TRUE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.15f);
    EXPECT_FALSE(gm->loadingHolder->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished());
}

TEST_F(LevelStart, BackKeyTakesTheFirstMatchingCase) {
    enum class Setup { NoVideo, Jar, Nothing, Paused, Shop, Finished, Shuffling };
    struct Case {
        Setup setup;
        const char* name;
    } cases[] = {{Setup::NoVideo, "no video"}, {Setup::Jar, "jar"},        {Setup::Nothing, "nothing"},
                 {Setup::Paused, "paused"},    {Setup::Shop, "shop"},      {Setup::Finished, "finished"},
                 {Setup::Shuffling, "shuffling"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BootLevel({});
        GameplayManager* gm = StartLevel();
        ASSERT_NE(gm, nullptr);
        SceneObject* noVideo = gm->videoNotAvailablePopup;
        switch (c.setup) {
            case Setup::NoVideo: noVideo->SetActive(true); break;
            case Setup::Jar: gm->ExtraButtonClicked(); break;
            case Setup::Nothing: break;
            case Setup::Paused: gm->PauseGame(); break;
            case Setup::Shop: gm->OpenShop(); break;
            case Setup::Finished:
                GameplayManager::gameFinished() = true;
                gm->menuManager->ShowPopUpMenu(gm->levelFinishedPopup);
                break;
            case Setup::Shuffling: gm->ShuffleLetters(); break;
        }
        Advance(0.5f);
        const bool blockedBefore = GameplayManager::gameFinished();
        TakeSounds();
        Back();
        auto sounds = TakeSounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), "buttonClick");
        switch (c.setup) {
            case Setup::NoVideo:
                EXPECT_FALSE(noVideo->activeSelf());
                EXPECT_FALSE(gm->pausePopup->activeSelf());
                break;
            case Setup::Jar:
                EXPECT_FALSE(IsOpen(gm->extraWordsPopup));
                EXPECT_FALSE(GameplayManager::gameFinished());
                break;
            case Setup::Nothing:
                EXPECT_TRUE(IsOpen(gm->pausePopup));
                EXPECT_TRUE(GameplayManager::gameFinished());
                break;
            case Setup::Paused:
                EXPECT_FALSE(IsOpen(gm->pausePopup));
                EXPECT_FALSE(GameplayManager::gameFinished());
                break;
            case Setup::Shop:
                EXPECT_FALSE(IsOpen(gm->shopMenu));
                EXPECT_FALSE(GameplayManager::gameFinished());
                break;
            case Setup::Finished:
            case Setup::Shuffling:
                EXPECT_EQ(sounds.size(), 1u);
                EXPECT_FALSE(gm->pausePopup->activeSelf());
                EXPECT_EQ(GameplayManager::gameFinished(), blockedBefore);
                break;
        }
    }
}

TEST_F(LevelStart, PauseAndContinueHoldAndFreeTheBoard) {
    BootLevel({});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(Press("Canvas/BtnPause"));
    EXPECT_TRUE(IsOpen(gm->pausePopup));
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.5f);
    ASSERT_TRUE(Press("Canvas/PopUps/PausePopup/AnimationHolder/Body/ButtonsHolder/BtnContinue"));
    EXPECT_FALSE(GameplayManager::gameFinished());
    // Pausing again while the pop-up is still closing: the pause comes back once the menu lets it.
    gm->PauseGame();
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(1.3f);
    EXPECT_TRUE(IsOpen(gm->pausePopup));
}

TEST_F(LevelStart, WithoutNetworkTheCoinButtonAsksForTheNoConnectionPopUp) {
    Offline offline;
    Services::Get().system = &offline;
    BootLevel({});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    gm->PauseGame();
    gm->OpenShop();  // asked for, but a pop-up is open already
    EXPECT_FALSE(gm->noInternetPopup->activeSelf());
    EXPECT_FALSE(gm->shopMenu->activeSelf());
    gm->ContinueGame();
    Advance(1.3f);
    ASSERT_TRUE(Press("Canvas/BtnCoins"));
    EXPECT_TRUE(IsOpen(gm->noInternetPopup));
    EXPECT_FALSE(gm->shopMenu->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished());
    Services::Get().system = nullptr;
}

TEST_F(LevelStart, SoundButtonSwitchesMusicAndEffectsTogether) {
    BootLevel({});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    SettingsStore& store = SettingsStore::Get();
    ASSERT_TRUE(Press("Canvas/BtnSound"));
    EXPECT_EQ(SoundManager::musicOn(), 0);
    EXPECT_EQ(SoundManager::soundOn(), 0);
    EXPECT_EQ(store.GetInt(SettingsKeys::SoundOn), 0);
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicOn), 0);
    EXPECT_TRUE(gm->soundOffImageHolder->activeSelf());
    EXPECT_TRUE(SoundManager::Instance()->wordSolved->mute);
    ASSERT_TRUE(Press("Canvas/BtnSound"));
    EXPECT_EQ(SoundManager::musicOn(), 1);
    EXPECT_EQ(SoundManager::soundOn(), 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::SoundOn), 1);
    EXPECT_EQ(store.GetInt(SettingsKeys::MusicOn), 1);
    EXPECT_FALSE(gm->soundOffImageHolder->activeSelf());
    EXPECT_FALSE(SoundManager::Instance()->wordSolved->mute);
}

TEST_F(LevelStart, AStartWithMusicOffShowsTheSoundOffMark) {
    // Stored before the boot so that the sound player finds both switches off when it reads them.
    SettingsStore::Get().SetInt(SettingsKeys::SoundOn, 0);
    SettingsStore::Get().SetInt(SettingsKeys::MusicOn, 0);
    BootLevel({});
    Frames(1);  // the sound player reads its switches
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->soundOffImageHolder->activeSelf());
}

TEST_F(LevelStart, TheFirstLevelOfTheRunTurnsTheCurtainOnForLaterArrivals) {
    BootLevel({});
    GameplayManager* gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    EXPECT_FALSE(gm->loadingHolder->activeSelf());
    EXPECT_TRUE(GlobalVariables::playLoadingDepartAtTheBegining());
    EXPECT_TRUE(GlobalVariables::backFromGameplay());
    EXPECT_EQ(gm->bonusWordsCollecedOnThisLevel, 0);
    EXPECT_EQ(gm->coinsText->text, "100");
}

}  // namespace
}  // namespace lumora::testing
