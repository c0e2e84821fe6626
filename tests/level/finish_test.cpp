// The level's end: the pop-up, the star count-up, progress, the next level and the final level.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include <functional>

#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "catalogue/CatalogueFixture.h"
#include "services/Share.h"
#include "platform/Resources.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/PngFile.h"
#include "platform/services/Services.h"
#include "platform/services/ShareBridge.h"
#include "scenes/SaveNotice.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

const LevelSpec kLevel{.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"};
const char* kStarText = "AnimationHolder/StarNumberHolder/AnimationHolder/Text";

class Finish : public WheelPlayer {
protected:
    GameplayManager* gm = nullptr;
    // Progress as if the player had earned `stars` and reached (p, w, l).
    static void Progress(int stars, int p, int w, int l) {
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(SettingsKeys::Stars, stars);
        s.SetInt(SettingsKeys::LastUnlockedPack, p);
        s.SetInt(SettingsKeys::LastUnlockedWorld, w);
        s.SetInt(SettingsKeys::LastUnlockedLevel, l);
    }
    void Play(int p = 0, int w = 0, int l = 0) {
        gm = StartLevel(p, w, l);
        ASSERT_NE(gm, nullptr);
    }
    void SolveAll() {
        Swipe("t", "e", "a");
        Swipe("e", "a", "t");
        Swipe("a", "t", "e");
    }
    SceneObject* Pop(const std::string& path) { return gm->levelFinishedPopup->Find(path); }
    std::string StarText() { return Pop(kStarText)->GetComponent<Text>()->text; }
    static int Stored(const char* key) { return SettingsStore::Get().GetInt(key); }
};

TEST_F(Finish, AFirstFinishCountsTheStarsUpAndMovesTheUnlockOn) {
    Progress(10, 0, 0, 0);
    BootLevel(kLevel);
    Play();
    GlobalVariables::bonusWordsCollected() = 2;
    SolveAll();
    EXPECT_TRUE(GameplayManager::gameFinished());
    Advance(0.6f);
    EXPECT_FALSE(gm->levelFinishedPopup->activeSelf());
    TakeSounds();
    // Frame by frame from the pop-up's opening: when does each star appear?
    for (int i = 0; i < 20 && !gm->levelFinishedPopup->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    const float start = Engine::time();
    EXPECT_EQ(StarText(), "10");
    EXPECT_TRUE(gm->addingStars);
    EXPECT_FALSE(Pop("AnimationHolder/AlreadyCompletedText")->activeSelf());
    EXPECT_TRUE(Pop("AnimationHolder/StarNumberHolder")->activeSelf());
    EXPECT_EQ(GlobalVariables::coins(), 103);
    EXPECT_EQ(gm->CoinsCountText->text, "103");
    EXPECT_EQ(GlobalVariables::stars(), 13);  // stored at once; the counter catches up
    EXPECT_EQ(Stored(SettingsKeys::Stars), 13);
    EXPECT_EQ(Stored(SettingsKeys::LastUnlockedLevel), 1);
    EXPECT_EQ(Stored(SettingsKeys::BonusWordsCollected), 2);

    std::vector<std::pair<std::string, float>> shown;
    std::string last = StarText();
    for (int i = 0; i < 150 && gm->addingStars; ++i) {
        Frames(1);
        if (StarText() != last) shown.push_back({last = StarText(), Engine::time() - start});
    }
    ASSERT_EQ(shown.size(), 3u);
    const float expected[] = {0.2f + 1.4f / 3, 0.2f + 2.8f / 3, 1.6f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shown[k].first, std::to_string(11 + k));
        EXPECT_GE(shown[k].second, expected[k] - 1e-3f) << k;
        EXPECT_LE(shown[k].second, expected[k] + (k + 2) / 60.f) << k;
    }
    EXPECT_TRUE(Pop("AnimationHolder/StarNumberHolder/AnimationHolder")->GetComponent<Animator>()->IsInState("AddStar"));
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "levelFinished"), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "buttonClick"), 2);
    EXPECT_EQ(sounds.back(), "shopItemBought");
    EXPECT_FALSE(gm->addingStars);
}

TEST_F(Finish, ThePopUpSaysWhatTheLevelEarnedAndWhereThePlayerIs) {
    auto line = [this](const char* path) {
        SceneObject* o = Pop(path);
        return o && o->activeSelf() ? o->GetComponent<Text>()->text : std::string("(hidden)");
    };
    Progress(10, 0, 0, 2);
    Boot(CatalogueXml(1, 1, 4, [](int, int, int) { return kLevel; }));
    struct Case {
        int played;
        const char* earned;
        const char* where;
        const char* solved;
    };
    // A first finish counts itself in; a replay earns coins only and moves nothing.
    for (const Case& c : {Case{2, "+3 coins  \xC2\xB7  +3 stars", "World 0 \xC2\xB7 Level 3 of 4", "3/4 solved"},
                          Case{0, "+3 coins", "World 0 \xC2\xB7 Level 1 of 4", "3/4 solved"}}) {
        SCOPED_TRACE(c.played);
        GameplayManager::gameFinished() = false;  // the last level's finish held its board
        Play(0, 0, c.played);
        SolveAll();
        Advance(1.5f);
        ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
        EXPECT_EQ(line("AnimationHolder/Body/EarnedText"), c.earned);
        EXPECT_EQ(line("AnimationHolder/Body/WhereText"), c.where);
        EXPECT_EQ(line("AnimationHolder/Body/WorldProgress/Count"), c.solved);
    }
}

// A purse edited to the top of its range stays there through a finish and its flying coins
// (the sanitizer build turns any wrap into a failure).
TEST_F(Finish, APurseAtItsLargestStaysThereThroughAFinish) {
    Progress(10, 0, 0, 0);
    SettingsStore::Get().SetInt(SettingsKeys::Coins, INT64_MAX);
    BootLevel(kLevel);
    Play();
    SolveAll();
    Advance(3.0f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    EXPECT_EQ(GlobalVariables::coins(), INT64_MAX);
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::Coins), INT64_MAX);
    EXPECT_EQ(GlobalVariables::stars(), 13);
}

// The data folder deleted under a level: its finish makes the folder again, the progress is
// written there, and the banner says what happened.
TEST_F(Finish, AFinishAfterTheDataFolderWasDeletedIsSavedInANewOneAndSaidOnScreen) {
    Progress(10, 0, 0, 0);
    BootLevel(kLevel);
    Play();
    SaveNotice::Create();  // as the game's start makes it
    std::filesystem::remove_all(dataDir());
    SolveAll();
    Advance(1.5f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    SceneObject* banner = SceneManager::Find("SaveNotice/Banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_NE(banner->Find("Text")->GetComponent<Text>()->text.find("was deleted while playing"), std::string::npos);
    int stars = 0;
    ASSERT_TRUE(catalogue_fixture::StoredInt(dataDir() + "/settings.db", SettingsKeys::Stars, stars));
    EXPECT_EQ(stars, 13);
    Advance(10.0f);
    EXPECT_FALSE(banner->activeSelf()) << "the note stays up for good";
}

TEST_F(Finish, AReplayPaysCoinsButShowsAlreadyCompletedAndKeepsProgress) {
    Progress(3, 0, 0, 1);
    BootLevel(kLevel);
    Play();
    SolveAll();
    Advance(1.0f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    EXPECT_TRUE(Pop("AnimationHolder/AlreadyCompletedText")->activeSelf());
    EXPECT_FALSE(Pop("AnimationHolder/StarNumberHolder")->activeSelf());
    EXPECT_EQ(GlobalVariables::coins(), 103);
    EXPECT_EQ(GlobalVariables::stars(), 3);
    EXPECT_EQ(LevelsParser::levelParser()->lastUnlockedLevel(), 1);
}

TEST_F(Finish, NextDuringTheCountUpShowsTheTotalAndLoadsTheNextLevelBehindTheCurtain) {
    Progress(10, 0, 0, 0);
    BootLevel(kLevel);
    Play();
    SolveAll();
    Advance(1.0f);
    ASSERT_TRUE(gm->addingStars);
    ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnNext"));
    EXPECT_EQ(StarText(), "13");
    EXPECT_FALSE(gm->addingStars);
    EXPECT_FALSE(GameplayManager::gameFinished());
    EXPECT_FALSE(SceneManager::FindByName("BtnNext")->GetComponent<Button>()->interactable);
    EXPECT_TRUE(gm->clicksBlocker->activeSelf());
    Animator* curtain = gm->loadingHolder->GetChild(0)->GetComponent<Animator>();
    Advance(0.6f);
    EXPECT_FALSE(curtain->IsInState("LoadingArrive"));
    EXPECT_EQ(StarText(), "13");  // the stopped count-up writes nothing more
    Advance(0.15f);
    EXPECT_TRUE(curtain->IsInState("LoadingArrive"));
    EXPECT_EQ(LevelsParser::selectedLevel(), 1);
    EXPECT_TRUE(Events("Completed_Level1").empty());
    Advance(0.95f);
    EXPECT_EQ(Events("Completed_Level1").size(), 1u);
    EXPECT_EQ(Events("Complete_Level1").size(), 1u);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Level");
    Frames(2);
    // The new level opens behind the curtain.
    EXPECT_EQ(SceneManager::FindByName("LevelNameAndNumber")->GetComponent<Text>()->text, "World 0 2");
    EXPECT_TRUE(GameplayManager::gameFinished());
    EXPECT_TRUE(GameplayManager::gameplayManager()->loadingHolder->activeSelf());
}

TEST_F(Finish, TwoLevelsPlayedInARowReachTheDatabase) {
    BootLevel(kLevel);
    Play();
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(WaitForBoard());
        Swipe("e", "t", "a");  // an extra word: the jar keeps it once the level is done
        SolveAll();
        Advance(1.0f);
        ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnNext"));
        Advance(2.0f);
        gm = GameplayManager::gameplayManager();
        ASSERT_NE(gm, nullptr);
    }
    // Read past the store's memory, straight from the file: everything was flushed.
    const std::string db = dataDir() + "/settings.db";
    int value = -1;
    ASSERT_TRUE(catalogue_fixture::StoredInt(db, SettingsKeys::Stars, value));
    EXPECT_EQ(value, 6);
    ASSERT_TRUE(catalogue_fixture::StoredInt(db, SettingsKeys::Coins, value));
    EXPECT_EQ(value, 106);
    ASSERT_TRUE(catalogue_fixture::StoredInt(db, SettingsKeys::BonusWordsCollected, value));
    EXPECT_EQ(value, 2);
    // The second level was the last one of its world, and of the only pack: it stays unlocked.
    ASSERT_TRUE(catalogue_fixture::StoredInt(db, SettingsKeys::LastUnlockedLevel, value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(SceneManager::FindByName("LevelNameAndNumber")->GetComponent<Text>()->text, "World 0 2");
}

TEST_F(Finish, TheFinalLevelCongratulatesOnceAndReturnsToTheMap) {
    // Seven packs; the last has four worlds and its last world sixteen levels.
    std::string xml = "<xml>";
    for (int p = 0; p < 7; ++p) {
        xml += "<category name=\"P\">";
        const int worlds = p == 6 ? 4 : 1;
        for (int w = 0; w < worlds; ++w) {
            xml += "<world title=\"W\" maxletters=\"3\">";
            const int levels = p == 6 && w == 3 ? 16 : 1;
            for (int l = 0; l < levels; ++l) xml += LevelXml(kLevel);
            xml += "</world>";
        }
        xml += "</category>";
    }
    Progress(50, 6, 3, 15);
    Boot(xml + "</xml>");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Play(6, 3, 15);
        SolveAll();
        Advance(3.0f);
        ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
        EXPECT_EQ(gm->congoText->activeSelf(), round == 0);
        for (SceneObject* o : gm->hideGos) EXPECT_EQ(o->activeSelf(), round != 0);
        EXPECT_EQ(StarText(), std::to_string(53 + 3 * round));  // the final level counts its stars each time
        EXPECT_EQ(Stored(SettingsKeys::LastLevelSolved), 1);
        EXPECT_EQ(Events("Game_Completed").size(), 1u);
        EXPECT_EQ(Events("Game_Complete").size(), 1u);
        ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnNext"));
        Frames(2);
        EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
        EXPECT_EQ(std::make_tuple(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()),
                  std::make_tuple(6, 3, 15));
    }
}

TEST_F(Finish, ThePopUpWaitsForAClosingPopUpInsteadOfBeingLost) {
    BootLevel(kLevel);
    Play();
    Swipe("t", "e", "a");
    Swipe("e", "a", "t");
    // The pause pop-up opened and closed just before the last word: still closing at 0.7 s.
    Swipe("a", "t", "e");
    ASSERT_TRUE(gm->menuManager->ShowPopUpMenu(gm->pausePopup));
    gm->menuManager->ClosePopUpMenu(gm->pausePopup);
    Advance(0.8f);
    EXPECT_FALSE(gm->levelFinishedPopup->activeSelf());
    Advance(0.6f);
    EXPECT_TRUE(gm->levelFinishedPopup->activeSelf());
    EXPECT_EQ(GlobalVariables::coins(), 103);
}

// The last word found by a hint while the player opens a pop-up or shuffles in the tenth of a
// second before its word check: closing that pop-up or ending the shuffle must not free the
// finished board.
class FinishBehindAPopUp : public Finish {
protected:
    void HintTheLastLetter() {
        Swipe("t", "e", "a");
        Swipe("e", "a", "t");
        Settle();
        TargetWord* row = Row("ate");
        ASSERT_NE(row, nullptr);
        for (int i = 0; i < 2; ++i) {
            CellAnimator(row->gameObject->GetChild(i))->Play("Hinted");
            row->gameObject->GetChild(i)->GetChild(1)->GetComponent<LetterHint>()->Hint();
        }
        gm->ShowHint();
        ASSERT_FALSE(GameplayManager::gameFinished());
    }
};

TEST_F(FinishBehindAPopUp, ClosingItOrEndingTheShuffleLeavesTheFinishedBoardBlocked) {
    struct Case {
        const char* what;
        std::function<void(GameplayManager&)> open, close;
    } cases[] = {
        {"pause", [](GameplayManager& g) { g.PauseGame(); }, [](GameplayManager& g) { g.ContinueGame(); }},
        {"shop", [](GameplayManager& g) { g.OpenShop(); }, [](GameplayManager& g) { g.CloseShop(); }},
        {"jar", [](GameplayManager& g) { g.ExtraButtonClicked(); },
         [](GameplayManager& g) {
             g.CloseBonusCoinsPopup();
             g.menuManager->ClosePopUpMenu(g.extraWordsPopup);
         }},
        {"shuffle", [](GameplayManager& g) { g.ShuffleLetters(); }, nullptr},
    };
    BootLevel(kLevel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play();
        GameplayManager::gameFinished() = false;  // as the next button leaves it for a new level
        HintTheLastLetter();
        c.open(*gm);
        Advance(0.3f);
        ASSERT_EQ(Finger().finishedWords.size(), 3u);
        if (c.close) c.close(*gm);
        Advance(2.5f);
        EXPECT_TRUE(gm->levelFinishedPopup->activeSelf());
        EXPECT_TRUE(GameplayManager::gameFinished());
        // The wheel behind the pop-up takes no letter.
        Hold(SwipePath({"t", "e"}));
        EXPECT_TRUE(Finger().listOfSelectedLetters.empty());
        Release();
    }
}

TEST_F(FinishBehindAPopUp, TheFinishIsStoredWhileItsPopUpWaitsAndGoingHomeKeepsTheJar) {
    BootLevel(kLevel);
    Play();
    Swipe("e", "t", "a");  // an extra word on the newest level
    ASSERT_EQ(GlobalVariables::bonusWordsCollected(), 1);
    HintTheLastLetter();
    gm->PauseGame();
    Advance(1.0f);
    // The pause pop-up holds the screen, yet the finish is paid and stored.
    EXPECT_FALSE(gm->levelFinishedPopup->activeSelf());
    EXPECT_EQ(GlobalVariables::coins(), 100 - 25 + 3);
    EXPECT_EQ(Stored(SettingsKeys::LastUnlockedLevel), 1);
    EXPECT_EQ(Stored(SettingsKeys::Stars), 3);
    EXPECT_EQ(Stored(SettingsKeys::BonusWordsCollected), 1);
    gm->HomeButtonClicked();
    Advance(1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 1);  // the finished level keeps its extra word
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

// The share control of the finished level answers on screen, above the pop-up.
TEST_F(Finish, SharingTheBoardShowsWhereThePictureWent) {
    BootLevel(kLevel);
    Play();
    SolveAll();
    Advance(2.0f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnShare"));
    SceneObject* toast = Find("Canvas/Toast");
    ASSERT_NE(toast, nullptr);
    for (int i = 0; i < 60 * 4 && !toast->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(toast->activeSelf());
    const std::string said = toast->Find("Text")->GetComponent<Text>()->text;
    EXPECT_EQ(said.rfind("Picture saved to ", 0) == 0 || said == "The picture could not be saved.", true) << said;
    EXPECT_GT(toast->GetSiblingIndex(), gm->levelFinishedPopup->parent()->GetSiblingIndex()) << "drawn over the pop-ups";
}

// The game stays in front: where the platform has no share sheet, the toast offers the folder.
TEST_F(Finish, TheShareToastOffersToOpenThePicturesFolder) {
    struct FolderBridge : ShareBridge {
        std::vector<std::string> folders;
        void StartActivity(const ShareIntent&) override {}
        std::string FolderAction() const override { return "Open folder"; }
        void OpenFolderOf(const std::string& file) override { folders.push_back(file); }
    } bridge;
    Services::Get().share = &bridge;
    HeadlessBackend::SetRasterizer([](const DrawList&, int w, int h, const std::string& path) {
        return Resources::WriteFile(path, PngFile::Encode(PixelImage(w, h)));
    });
    BootLevel(kLevel);
    Play();
    SolveAll();
    Advance(2.0f);
    ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnShare"));
    SceneObject* toast = Find("Canvas/Toast");
    for (int i = 0; i < 60 * 4 && !toast->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(toast->activeSelf());
    SceneObject* action = toast->Find("BtnAction");
    ASSERT_TRUE(action->activeSelf());
    EXPECT_EQ(action->Find("Text")->GetComponent<Text>()->text, "Open folder");
    Frames(15);  // faded in
    ASSERT_TRUE(Press(action->Path()));
    EXPECT_EQ(bridge.folders, std::vector<std::string>{Resources::DataDir() + "/screenshot.png"});
    EXPECT_FALSE(toast->activeSelf());
    Services::Get().share = nullptr;
    HeadlessBackend::SetRasterizer(nullptr);
}

}  // namespace
}  // namespace lumora::testing
