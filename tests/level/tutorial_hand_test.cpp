// The first level's hand: it traces the first word until the player's first swipe, and only
// there.
#include <gtest/gtest.h>

#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/TutorialHand.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

const LevelSpec kLevel{.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"};

class Hand : public WheelPlayer {
protected:
    TutorialHand* Guide() const { return SceneManager::FindByName("TutorialHand")->GetComponent<TutorialHand>(); }
};

TEST_F(Hand, TracesTheFirstWordOnTheFirstLevelUntilTheFirstSwipe) {
    BootLevel(kLevel);
    ASSERT_NE(StartLevel(0, 0, 0, true), nullptr);
    EXPECT_FALSE(Guide()->showing());  // not behind the curtain
    ASSERT_TRUE(WaitForBoard());
    Frames(1);
    ASSERT_TRUE(Guide()->showing());
    // It moves from the first letter of "tea" towards the next ones.
    const Vec2 t = WheelLetter("t")->CanvasPosition(), e = WheelLetter("e")->CanvasPosition();
    EXPECT_LT(Vec2::Distance(Guide()->gameObject->CanvasPosition(), t), 20);
    Advance(TutorialHand::kLegSeconds);
    EXPECT_LT(Vec2::Distance(Guide()->gameObject->CanvasPosition(), e), 20);
    // A tap that picks no letter (the shuffle) leaves it; a swipe ends it for good.
    ASSERT_TRUE(Press("Canvas/BtnShuffle"));
    Advance(1.2f);
    EXPECT_TRUE(Guide()->showing());
    Swipe("e", "a", "t");
    EXPECT_FALSE(Guide()->showing());
    Advance(3);
    EXPECT_FALSE(Guide()->showing());
}

TEST_F(Hand, NeverShowsOnOtherLevelsNorOnAReplayOfTheFirst) {
    // The first level is finished: the player is on the second one, or back on the first.
    for (int level : {1, 0}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        SettingsStore& store = SettingsStore::Get();
        store.SetInt(SettingsKeys::Stars, 3);
        store.SetInt(SettingsKeys::LastUnlockedLevel, 1);
        BootLevel(kLevel);
        ASSERT_NE(StartLevel(0, 0, level), nullptr);
        ASSERT_TRUE(WaitForBoard());
        Advance(1);
        EXPECT_FALSE(Guide()->showing());
    }
}

}  // namespace
}  // namespace lumora::testing
