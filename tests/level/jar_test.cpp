// The bonus words jar: filling, the pop-up, claims, and taking a level's words back.
#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "level/JarWordList.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "services/MenuManager.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// Fills the bonus words jar by swiping extra words, or by setting its counters directly, then
// opens, claims and closes it through the level's manager. The count lives in memory in
// GlobalVariables and is compared with the settings store where saving matters, while the level
// keeps its own tally so that leaving early can take its words back. Opening the pop-up holds the
// board and closing it frees it, so the tests check gameFinished along with the coins. After a
// pop-up closes, the clock has to run on before another one can open.
const LevelSpec kLevel{.letters = "t,e,a,s", .words = "tea,eat,sat", .additionalWords = "ate,eta,tae,sea,set"};
// Ends with a slash, so a child's name can be added directly.
const char* kProgress = "AnimationHolder/ProgressBarHolder/AnimationHolder/ProgressHolder/";

class Jar : public WheelPlayer {
protected:
    GameplayManager* gm = nullptr;
    void Start(const LevelSpec& level = kLevel) {
        BootLevel(level);
        gm = StartLevel();
        ASSERT_NE(gm, nullptr);
    }
    Animator* JarAnimator() { return gm->extraWordButton->GetChild(0)->GetComponent<Animator>(); }
    SceneObject* Pop(const std::string& path) { return gm->extraWordsPopup->Find(path); }
    std::string ProgressText() { return Pop(std::string(kProgress) + "Text")->GetComponent<Text>()->text; }
    float Fill() { return Pop(std::string(kProgress) + "ProgressSprite")->GetComponent<Image>()->fillAmount; }
    // Opens the jar and lets it rise: until it shows, a press goes to the board beneath.
    void OpenJar() {
        ASSERT_TRUE(Press("Canvas/BtnExtraWords"));
        ASSERT_TRUE(gm->extraWordsPopup->activeSelf());
        Advance(0.4f);
    }
    void CloseJar() {
        gm->CloseBonusCoinsPopup();
        gm->menuManager->ClosePopUpMenu(gm->extraWordsPopup);
        Advance(1.3f);
    }
    static int Stored(const char* key) { return SettingsStore::Get().GetInt(key); }
};

TEST_F(Jar, TheFourthExtraWordFillsTheJarAndTheClaimsPayFiveThenTen) {
    Start();
    for (auto word : {std::vector<std::string>{"a", "t", "e"}, {"e", "t", "a"}, {"t", "a", "e"}}) {
        Swipe(word);
        Settle();
    }
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 3);
    EXPECT_EQ(gm->bonusWordsCollecedOnThisLevel, 3);
    EXPECT_EQ(Stored(SettingsKeys::ExtraWordsFoundCount), 3);
    ASSERT_EQ(Events("Extra_Words").size(), 6u);
    EXPECT_TRUE(JarAnimator()->IsInState("ExtraWordsJarIdleAnimation"));

    Swipe("s", "e", "a");
    EXPECT_TRUE(JarAnimator()->IsInState("JarExtraWord"));
    Advance(1.5f);
    EXPECT_FALSE(JarAnimator()->IsInState("ExtraWordsJarOpenAnimation"));
    Advance(0.15f);
    EXPECT_TRUE(JarAnimator()->IsInState("ExtraWordsJarOpenAnimation"));

    OpenJar();
    EXPECT_TRUE(GameplayManager::gameFinished());
    EXPECT_TRUE(Pop("AnimationHolder/BtnClaim")->activeSelf());
    EXPECT_FALSE(Pop(std::string(kProgress) + "Text")->activeSelf());
    EXPECT_FLOAT_EQ(Fill(), 1);
    Advance(0.5f);

    ASSERT_TRUE(Press("Canvas/PopUps/ExtraWordsPopup/AnimationHolder/BtnClaim"));
    EXPECT_EQ(GlobalVariables::coins(), 105);
    EXPECT_EQ(gm->coinsText->text, "105");
    EXPECT_EQ(Pop("AddCoinsHolder/TextCoinsNumber")->GetComponent<Text>()->text, "+5");
    EXPECT_TRUE(Pop("AddCoinsHolder")->GetComponent<Animator>()->IsInState("AddCoinsAnimation"));
    EXPECT_FALSE(Pop("AnimationHolder/BtnClaim")->activeSelf());
    EXPECT_EQ(ProgressText(), "0/6");
    EXPECT_FLOAT_EQ(Fill(), 0);
    EXPECT_TRUE(JarAnimator()->IsInState("ExtraWordsJarIdleAnimation"));
    EXPECT_EQ(Stored(SettingsKeys::BonusWordsCollected), 0);
    EXPECT_EQ(Stored(SettingsKeys::BonusWordsRequired), 6);
    EXPECT_EQ(Stored(SettingsKeys::BonusCoinsAmount), 10);
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "claimExtraCoins"), 1);

    // The second jar: six words pay ten.
    GlobalVariables::bonusWordsCollected() = 6;
    gm->ClaimBonus();
    EXPECT_EQ(GlobalVariables::coins(), 115);
    EXPECT_EQ(Pop("AddCoinsHolder/TextCoinsNumber")->GetComponent<Text>()->text, "+10");
    EXPECT_EQ(ProgressText(), "0/8");
    CloseJar();
    EXPECT_FALSE(GameplayManager::gameFinished());
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
}

TEST_F(Jar, PopUpShowsProgressAndAnOverfullJarRestartsAtZero) {
    Start();
    GlobalVariables::bonusWordsCollected() = 3;
    GlobalVariables::bonusWordsRequired() = 6;
    OpenJar();
    EXPECT_EQ(ProgressText(), "3/6");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FALSE(Pop("AnimationHolder/BtnClaim")->activeSelf());
    CloseJar();

    GlobalVariables::bonusWordsCollected() = 5;
    GlobalVariables::bonusWordsRequired() = 4;
    GlobalVariables::bonusCoinsAmount() = 5;
    OpenJar();
    gm->ClaimBonus();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 0);
    EXPECT_EQ(GlobalVariables::coins(), 105);
}

TEST_F(Jar, ALevelStartedWithAFullJarShowsItOpenAtOnce) {
    // The store is written before Start, because the game reads these values when it boots. No
    // word is found in this level, so the open jar must come from the loaded count alone.
    SettingsStore::Get().SetInt(SettingsKeys::BonusWordsRequired, 4);
    SettingsStore::Get().SetInt(SettingsKeys::BonusWordsCollected, 4);
    SettingsStore::Get().SetInt(SettingsKeys::BonusCoinsAmount, 5);
    Start();
    EXPECT_TRUE(JarAnimator()->IsInState("ExtraWordsJarOpenAnimation"));
}

TEST_F(Jar, GoingHomeTakesThisLevelsWordsBack) {
    Start();
    GlobalVariables::bonusWordsCollected() = 1;  // one from an earlier level
    Swipe("a", "t", "e");
    Settle();
    Swipe("e", "t", "a");
    Settle();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 3);
    gm->HomeButtonClicked();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 1);
    EXPECT_TRUE(gm->clicksBlocker->activeSelf());
    EXPECT_TRUE(gm->loadingHolder->GetChild(0)->GetComponent<Animator>()->IsInState("LoadingArrive"));
    EXPECT_TRUE(GlobalVariables::playLoadingDepartAtTheBegining());
    EXPECT_EQ(Stored(SettingsKeys::BonusWordsCollected), 0);  // never stored by going home
    Advance(0.95f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(Jar, GoingHomeAfterAClaimInTheSameLevelLeavesAnEmptyJar) {
    Start();
    GlobalVariables::bonusWordsCollected() = 2;
    for (auto word : {std::vector<std::string>{"a", "t", "e"}, {"e", "t", "a"}}) {
        Swipe(word);
        Settle();
    }
    gm->ClaimBonus();
    Swipe("t", "a", "e");
    Settle();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 1);
    EXPECT_EQ(gm->bonusWordsCollecedOnThisLevel, 3);
    gm->HomeButtonClicked();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 0);
}

TEST_F(Jar, AskedForWhileAnotherPopUpClosesTheJarComesOnceTheMenuLetsIt) {
    Start();
    GameplayManager::gameFinished() = false;
    // Another pop-up has just been asked to close: the menu refuses a new one for 1.2 s.
    ASSERT_TRUE(gm->menuManager->ShowPopUpMenu(gm->pausePopup));
    gm->menuManager->ClosePopUpMenu(gm->pausePopup);
    gm->ExtraButtonClicked();
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
    // The board is held for the jar that is on its way: pause and shop wait their turn.
    EXPECT_TRUE(GameplayManager::gameFinished());
    gm->PauseGame();
    gm->OpenShop();
    Advance(1.3f);
    EXPECT_TRUE(gm->extraWordsPopup->activeSelf());
    EXPECT_FALSE(gm->pausePopup->activeSelf());
    EXPECT_FALSE(gm->shopMenu->activeSelf());
    EXPECT_TRUE(GameplayManager::gameFinished());
}

TEST_F(Jar, ARefusedPopUpDoesNotLeaveTheBoardHeld) {
    Start();
    GameplayManager::gameFinished() = false;
    // An open pop-up (not one closing) refuses the jar outright.
    ASSERT_TRUE(gm->menuManager->ShowPopUpMenu(gm->noInternetPopup));
    gm->ExtraButtonClicked();
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished());
    Advance(1.3f);
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
}

TEST_F(Jar, TheJarButtonDoesNothingWhileTheBoardIsHeld) {
    Start();
    // A running shuffle holds the board too, and no time passes before the jar button is tried.
    gm->ShuffleLetters();
    gm->ExtraButtonClicked();
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
}

}  // namespace
}  // namespace lumora::testing

namespace lumora::testing {
namespace {

// The pop-up lists the jar's words (latest first, each opening its meaning card) with the
// count toward the reward, before and after a claim, and closes with its OK like the other
// pop-ups. The words outlive the level; a level left unfinished takes its own back.
TEST_F(Jar, ThePopUpListsTheJarsWordsAndTheCountAndClosesWithOk) {
    Start();
    auto* list = gm->extraWordsPopup->GetComponent<JarWordList>();
    ASSERT_NE(list, nullptr);
    auto rows = [&] {
        std::vector<std::string> words;
        for (int i = 0; i < gm->jarWordList->childCount(); ++i) {
            SceneObject* row = gm->jarWordList->GetChild(i);
            if (!row->destroyed() && row->activeSelf()) words.push_back(row->GetComponentInChildren<Text>()->text);
        }
        return words;
    };
    auto info = [&] { return list->countText->text; };

    OpenJar();
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(Pop("AnimationHolder/BtnOk")->activeSelf());
    EXPECT_EQ(info(), "4 more words for 5 coins.");
    ASSERT_TRUE(Press(Pop("AnimationHolder/BtnOk")->Path()));
    Advance(1.3f);
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished()) << "the board is free again";

    for (auto word : {std::vector<std::string>{"a", "t", "e"}, {"e", "t", "a"}, {"t", "a", "e"}, {"s", "e", "a"}}) {
        Swipe(word);
        Settle();
    }
    Advance(2.0f);
    OpenJar();
    EXPECT_EQ(rows(), (std::vector<std::string>{"sea", "tae", "eta", "ate"}));
    EXPECT_EQ(info(), "The jar is full: claim your 5 coins! Tap a word to see what it means.");
    EXPECT_FALSE(Pop("AnimationHolder/BtnOk")->activeSelf());

    ASSERT_TRUE(Press(Pop("AnimationHolder/BtnClaim")->Path()));
    // Not a dead end: the words that filled it, the way to the next jar, and a way out.
    EXPECT_EQ(rows(), (std::vector<std::string>{"sea", "tae", "eta", "ate"}));
    EXPECT_EQ(info(), "Paid! 6 more words fill the next jar for 10 coins. Tap a word to see what it means.");
    EXPECT_EQ(ProgressText(), "0/6");
    EXPECT_FALSE(Pop("AnimationHolder/BtnClaim")->activeSelf());
    ASSERT_TRUE(Press(Pop("AnimationHolder/BtnOk")->Path()));
    Advance(1.3f);
    EXPECT_FALSE(gm->extraWordsPopup->activeSelf());
    EXPECT_TRUE(JarWordList::InJar().empty());

    Swipe("s", "e", "t");
    Settle();
    EXPECT_EQ(JarWordList::InJar(), (std::vector<std::string>{"set"}));
    // Going home lowers the count by this level's words; the list follows the count.
    GlobalVariables::bonusWordsCollected() = 0;
    EXPECT_TRUE(JarWordList::InJar().empty());
}

}  // namespace
}  // namespace lumora::testing
