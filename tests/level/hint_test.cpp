// Hints: the price, the shop when short, the candidates, and the word they complete.
#include <gtest/gtest.h>

#include <set>

#include "level/GameplayManager.h"
#include "level/LetterHint.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// Buys hints through the button or ShowHint and follows each one from the price to the word it may
// complete. A hint takes coins, marks a random hidden cell of an unsolved word and raises a stored
// counter; when it uncovers a word's last letter, the word is handed to the finger controls about
// a tenth of a second later and revealed like a swiped one. To make the random choice predictable,
// several tests first solve the other words by swiping, so that the candidates lie in one row.
class Hints : public WheelPlayer {
protected:
    // Each cell keeps its LetterHint on its second child, and that child is not checked here, so
    // call this only for rows with real words. The bonus-level test checks for a missing holder
    // itself.
    static int HintedCells(const TargetWord& row) {
        int n = 0;
        for (int i = 0; i < row.gameObject->childCount(); ++i)
            if (auto* h = row.gameObject->GetChild(i)->GetChild(1)->GetComponent<LetterHint>(); h->hintGiven) ++n;
        return n;
    }
    // Read from the store rather than from memory, so it also shows that the count was saved.
    static int HintUsed() { return SettingsStore::Get().GetInt(SettingsKeys::HintUsed); }
};

TEST_F(Hints, AHintCostsExactlyTheHintPriceAndTheShopOpensWhenShort) {
    GameplayManager* gm = BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate"});
    ASSERT_NE(gm, nullptr);
    GlobalVariables::coins() = 24;
    ASSERT_TRUE(Press("Canvas/BtnHint"));
    EXPECT_TRUE(gm->shopMenu->activeSelf());
    EXPECT_TRUE(GameplayManager::gameFinished());
    EXPECT_EQ(GlobalVariables::coins(), 24);
    EXPECT_EQ(HintUsed(), 0);
    gm->CloseShop();
    EXPECT_FALSE(GameplayManager::gameFinished());
    Advance(1.3f);

    GlobalVariables::coins() = 25;
    ASSERT_TRUE(Press("Canvas/BtnHint"));
    EXPECT_EQ(GlobalVariables::coins(), 0);
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::Coins), 0);
    EXPECT_EQ(gm->coinsText->text, "0");
    EXPECT_EQ(HintUsed(), 1);
    ASSERT_EQ(Events("Hints_Used").size(), 2u);
    EXPECT_EQ(Events("Hints_Used")[1].values[0], (std::pair<std::string, std::string>{"HintsCount", "1"}));
    auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "hint"), 1);
    int hinted = 0;
    for (TargetWord* row : Rows()) hinted += HintedCells(*row);
    EXPECT_EQ(hinted, 1);
}

TEST_F(Hints, OnlyHiddenCellsOfUnsolvedWordsAreCandidatesAndEachIsDrawn) {
    // A bonus level: two pre-solved words and a filler row are never hinted.
    GameplayManager* gm = BootAndStart({.letters = "s,t,o,p", .words = "stop,top,pots", .solvedWords = "to,spot",
                                        .bonus = "yes", .additionalLetters = "e"});
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(WaitForBoard());
    Swipe("t", "o", "p");
    Settle();
    GlobalVariables::coins() = 10000;
    std::set<SceneObject*> drawn;
    for (int i = 0; i < 8; ++i) gm->ShowHint();
    for (TargetWord* row : Rows()) {
        const bool candidateRow = row->word == "stop" || row->word == "pots";
        if (candidateRow) continue;
        for (int i = 0; i < row->gameObject->childCount(); ++i) {
            if (SceneObject* holder = row->gameObject->GetChild(i)->GetChild(1)) {
                EXPECT_FALSE(holder->GetComponent<LetterHint>()->hintGiven) << row->word;
            }
        }
    }
    EXPECT_EQ(HintedCells(*Row("stop")) + HintedCells(*Row("pots")), 8);
    EXPECT_EQ(GlobalVariables::coins(), 10000 - 8 * 25);
    // Nothing left to hint: the press still counts, but costs nothing.
    gm->ShowHint();
    EXPECT_EQ(HintUsed(), 9);
    EXPECT_EQ(GlobalVariables::coins(), 10000 - 8 * 25);
}

TEST_F(Hints, TheLastHintedLetterFindsTheWordATenthLaterAndCountsItOnce) {
    GameplayManager* gm = BootAndStart({.letters = "t,e,a,s", .words = "tea,eat,sat"});
    ASSERT_NE(gm, nullptr);
    GlobalVariables::coins() = 1000;
    // Leave one word with hidden letters only: eat and sat are found by swiping.
    Swipe("e", "a", "t");
    Settle();
    Swipe("s", "a", "t");
    Settle();
    TargetWord* tea = Row("tea");
    gm->ShowHint();
    gm->ShowHint();
    Advance(0.2f);
    EXPECT_FALSE(tea->wordSolved);
    // The last two letters in quick succession: the word is handed over once.
    gm->ShowHint();
    Frames(1);
    gm->ShowHint();
    EXPECT_EQ(HintedCells(*tea), 3);
    EXPECT_FALSE(tea->wordSolved);
    Advance(0.08f);
    EXPECT_TRUE(tea->wordSolved);
    EXPECT_EQ(Finger().finishedWords, (std::vector<std::string>{"eat", "sat", "tea"}));
    Advance(0.1f);
    EXPECT_EQ(Finger().finishedWords.size(), 3u);
    // Accepted like a swipe, without the strip's "CorrectWord"; the hinted cells end "HintedSolved".
    EXPECT_EQ(Finger().line->startColor, FingerControls::kGreen);
    Advance(0.5f);
    for (const std::string& state : CellStates(*tea)) EXPECT_TRUE(state == "HintedSolved" || state == "BonusLetterSolved");
    EXPECT_TRUE(GameplayManager::gameFinished());  // it was the last word
}

TEST_F(Hints, AHintedBonusCellEndsBonusLetterSolvedAndStillPays) {
    GameplayManager* gm = BootAndStart({.letters = "t,e,a,s", .words = "at,eat,tea,seat"});
    ASSERT_NE(gm, nullptr);
    for (auto word : {std::vector<std::string>{"e", "a", "t"}, {"t", "e", "a"}, {"s", "e", "a", "t"}}) {
        Swipe(word);
        Settle();
    }
    // "at" is left: its first cell a bonus cell, its second already hinted.
    TargetWord* row = Row("at");
    SceneObject* bonus = row->gameObject->GetChild(0);
    SceneObject* other = row->gameObject->GetChild(1);
    gm->bonusLetters = {bonus};
    CellAnimator(bonus)->Play("BonusLetterIdle");
    CellAnimator(other)->Play("Hinted");
    other->GetChild(1)->GetComponent<LetterHint>()->Hint();
    GlobalVariables::coins() = 25;
    gm->ShowHint();
    EXPECT_TRUE(CellAnimator(bonus)->IsInState("BonusLetterHinted"));
    EXPECT_EQ(GlobalVariables::coins(), 0);
    Advance(0.5f);
    EXPECT_TRUE(row->wordSolved);
    EXPECT_EQ(CellStates(*row), (std::vector<std::string>{"BonusLetterSolved", "HintedSolved"}));
    EXPECT_EQ(GlobalVariables::coins(), 1);  // its bonus coin; the level's reward comes later
}

TEST_F(Hints, HintsDoNothingWhileTheBoardIsHeld) {
    GameplayManager* gm = BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate"});
    ASSERT_NE(gm, nullptr);
    GameplayManager::gameFinished() = true;
    gm->ShowHint();
    EXPECT_EQ(GlobalVariables::coins(), 100);
    EXPECT_EQ(HintUsed(), 0);
}

}  // namespace
}  // namespace lumora::testing
