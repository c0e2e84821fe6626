// One-line tips: each shown once, in order, when the board is free; a tap, a word under way, a
// blocked board or a few seconds put one away; coin and bonus tips wait for a board that has them.
#include <gtest/gtest.h>

#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/LevelTips.h"
#include "level/TargetWord.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

class Tips : public WheelPlayer {
protected:
    LevelTips* TipsOf() { return Find("Canvas/LevelTips")->GetComponent<LevelTips>(); }
    std::string Showing() {
        SceneObject* tip = Find("Canvas/Tip");
        if (!tip || !tip->activeSelf()) return "";
        return TipsOf()->showing();
    }
    static int Seen(const std::string& name) {
        return int(SettingsStore::Get().GetInt(std::string(SettingsKeys::SeenTipPrefix) + name));
    }
    static void MarkSeen(std::initializer_list<const char*> names) {
        for (const char* n : names) SettingsStore::Get().SetInt(std::string(SettingsKeys::SeenTipPrefix) + n, 1);
    }
};

TEST_F(Tips, ShownOnceEachInOrderAndPutAwayByTapWordOrTime) {
    BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"});
    ASSERT_TRUE(WaitForBoard());
    Advance(2);
    EXPECT_EQ(Showing(), "") << "the first level's hand comes first";
    Swipe("t", "e", "a");
    Settle();
    Advance(1.2f);
    ASSERT_EQ(Showing(), "hint");
    EXPECT_EQ(Seen("hint"), 1);
    EXPECT_EQ(Find("Canvas/Tip/Text")->GetComponent<Text>()->text, LevelTips::TextOf("hint"));
    Press("Canvas/Tip");  // a tap puts it away
    EXPECT_EQ(Showing(), "");
    Advance(1.2f);
    ASSERT_EQ(Showing(), "shuffle");
    Advance(LevelTips::kShowSeconds + 0.1f);  // or time
    EXPECT_EQ(Showing(), "");
    Advance(1.2f);
    ASSERT_EQ(Showing(), "jar");
    backend().Type("e");  // or a word under way
    Frames(2);
    EXPECT_EQ(Showing(), "");
    EXPECT_EQ(Seen("jar"), 1);
    EXPECT_EQ(Seen("bonus"), 0) << "no bonus level here";

    // Another visit shows none of them again.
    GameplayManager::gameplayManager()->CloseMeaningCard();
    StartLevel();
    ASSERT_TRUE(WaitForBoard());
    for (int i = 0; i < 30; ++i) {
        Advance(0.5f);
        const std::string s = Showing();
        EXPECT_TRUE(s.empty() || s == "coin") << s;
    }
}

TEST_F(Tips, ABlockedBoardPutsTheTipAway) {
    MarkSeen({"hint"});
    BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"});
    ASSERT_TRUE(WaitForBoard());
    Swipe("t", "e", "a");
    Settle();
    Advance(1.2f);
    ASSERT_EQ(Showing(), "shuffle");
    GameplayManager::gameplayManager()->PauseGame();
    Frames(2);
    EXPECT_EQ(Showing(), "");
}

TEST_F(Tips, CoinAndBonusTipsWaitForABoardThatHasThem) {
    MarkSeen({"hint", "shuffle", "jar"});
    BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"});
    ASSERT_TRUE(WaitForBoard());
    Swipe("t", "e", "a");
    Settle();
    // No coin cell drawn on this board yet: give one, as the grid's draw would.
    for (TargetWord* row : Rows())
        if (!row->wordSolved) {
            row->gameObject->GetChild(0)->Find("AnimationHolder")->GetComponent<Animator>()->Play("BonusLetterIdle");
            break;
        }
    Advance(1.2f);
    EXPECT_EQ(Showing(), "coin");
    EXPECT_EQ(TipsOf()->Due(), "") << "not a bonus level";
}

TEST_F(Tips, ABonusLevelGetsItsTip) {
    MarkSeen({"hint", "shuffle", "jar", "coin"});
    BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate,teas", .additionalWords = "eta", .bonus = "yes",
                  .additionalLetters = "s"});
    ASSERT_TRUE(WaitForBoard(8));
    Swipe("t", "e", "a");  // the first level's hand goes with the first word
    Settle();
    Advance(1.2f);
    EXPECT_TRUE(GameplayManager::isBonus());
    EXPECT_EQ(Showing(), "bonus");
}

}  // namespace
}  // namespace lumora::testing
