// The meaning card: opened from a found word of the grid or from a word of the jar's list,
// with the word's part of speech and definitions, or a plain "no entry".
#include <gtest/gtest.h>

#include <string>

#include "catalogue/GlobalVariables.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/MeaningCard.h"
#include "level/TargetWord.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

// "wraps" finds "wrap" through WordNet's suffix rules; "pawr" has no entry.
const LevelSpec kLevel{.letters = "w,r,a,p,s", .words = "raw,war,wrap,wraps", .additionalWords = "paw,pawr,spa"};

class MeaningCardTest : public WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        std::string error;
        ASSERT_TRUE(MeaningCard::OpenMeanings(Resources::ContentDir(), error)) << error;
        gm = BootAndStart(kLevel);
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(WaitForBoard());
    }
    std::string CardText(const char* part) const {
        return gm->meaningCard->gameObject->Find(part)->GetComponent<Text>()->text;
    }
    SceneObject* Card() const { return gm->meaningCard->gameObject; }
    // Taps an object where it is (grid rows share their names, so a path would not do).
    void Tap(SceneObject* o) { TapCanvas(CanvasCenter(*o)); }
    GameplayManager* gm = nullptr;
};

TEST_F(MeaningCardTest, AFoundRowOpensItsCardAndAHiddenOneDoesNot) {
    Swipe("w", "r", "a", "p", "s");
    Settle();
    Tap(Row("war")->gameObject);
    EXPECT_FALSE(Card()->activeSelf()) << "a word not found yet gives nothing away";

    Tap(Row("wraps")->gameObject);
    ASSERT_TRUE(Card()->activeSelf());
    EXPECT_EQ(CardText("AnimationHolder/Body/HeaderHolder/Title"), "WRAPS");
    EXPECT_EQ(CardText("AnimationHolder/Body/PartOfSpeech"), "verb, a form of \"wrap\"");
    const std::string definitions = CardText("AnimationHolder/Body/Definitions");
    EXPECT_EQ(definitions.rfind("1. ", 0), 0u) << definitions;
    EXPECT_NE(definitions.find("\n2. "), std::string::npos) << definitions;
    EXPECT_TRUE(GameplayManager::gameFinished()) << "the card holds the board";

    // The back key closes the card first, and the board plays on.
    Back();
    EXPECT_FALSE(Card()->activeSelf());
    EXPECT_FALSE(gm->pausePopup->activeSelf());
    EXPECT_FALSE(GameplayManager::gameFinished());
    Swipe("w", "a", "r");
    Settle();
    EXPECT_TRUE(Row("war")->wordSolved);
}

TEST_F(MeaningCardTest, AJarWordOpensItsCardOverThePopUpAndAWordWithoutAnEntrySaysSo) {
    Swipe("s", "p", "a");
    Swipe("p", "a", "w", "r");
    Settle();
    ASSERT_TRUE(Press("Canvas/BtnExtraWords"));
    Advance(0.5f);
    ASSERT_TRUE(gm->extraWordsPopup->activeSelf());
    ASSERT_EQ(gm->jarWordList->childCount(), 2);
    // Latest first.
    SceneObject* latest = gm->jarWordList->GetChild(0);
    EXPECT_EQ(latest->GetComponentInChildren<Text>()->text, "pawr");
    SceneObject* spa = gm->jarWordList->GetChild(1);

    Tap(spa);
    ASSERT_TRUE(Card()->activeSelf());
    EXPECT_EQ(CardText("AnimationHolder/Body/HeaderHolder/Title"), "SPA");
    EXPECT_EQ(CardText("AnimationHolder/Body/PartOfSpeech"), "noun");
    EXPECT_FALSE(CardText("AnimationHolder/Body/Definitions").empty());
    ASSERT_TRUE(Press("Canvas/PopUps/MeaningCard/AnimationHolder/Body/BtnClose"));
    EXPECT_FALSE(Card()->activeSelf());
    EXPECT_TRUE(gm->extraWordsPopup->activeSelf()) << "closing the card leaves the jar open";
    EXPECT_TRUE(GameplayManager::gameFinished()) << "and the board held by it";

    Tap(latest);
    EXPECT_EQ(CardText("AnimationHolder/Body/HeaderHolder/Title"), "PAWR");
    EXPECT_EQ(CardText("AnimationHolder/Body/PartOfSpeech"), "");
    EXPECT_EQ(CardText("AnimationHolder/Body/Definitions"), "No meaning found for this word.");

    // Opened again, the list holds the same words once each.
    Back();
    Back();
    Advance(1.5f);
    ASSERT_TRUE(Press("Canvas/BtnExtraWords"));
    Advance(0.5f);
    int shown = 0;
    for (int i = 0; i < gm->jarWordList->childCount(); ++i) shown += gm->jarWordList->GetChild(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace lumora::testing
