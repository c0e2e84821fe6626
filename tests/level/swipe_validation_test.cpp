// Swipes on the real wheel: selection, going back, and the judging of the word on release.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/storage/SettingsStore.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

class Swipes : public WheelPlayer {
protected:
    Animator* StripAnimator() {
        return GameplayManager::gameplayManager()->selectedLettersHolder->parent()->GetComponent<Animator>();
    }
    Color TrailColor() { return Finger().line->startColor; }
    // The outcome sounds (not the letter clicks) since the last call.
    std::vector<std::string> OutcomeSounds() {
        std::vector<std::string> out;
        for (const std::string& s : TakeSounds())
            if (s == "wordSolved" || s == "wrongWord") out.push_back(s);
        return out;
    }
};

const LevelSpec kLevel{.letters = "t,e,a,s", .words = "tea,eat,sat", .additionalWords = "ate,eta,tea",
                       .solvedWords = "seat"};

TEST_F(Swipes, EachWordIsJudgedByTheFirstListThatHoldsIt) {
    BootAndStart(kLevel);
    struct Step {
        std::vector<std::string> letters;
        Color colour;
        std::string stripState;
        std::vector<std::string> sounds;
        int streak, jar;
    } steps[] = {
        // A word that is both a target and an extra word is a target word.
        {{"t", "e", "a"}, FingerControls::kGreen, "CorrectWord", {"wordSolved"}, 1, 0},
        {{"t", "e", "a"}, FingerControls::kYellow, "AlreadyFoundWord", {}, 1, 0},
        {{"a", "t", "e"}, FingerControls::kBlue, "AdditionalWord", {"wordSolved"}, 2, 1},
        {{"a", "t", "e"}, FingerControls::kYellow, "AlreadyFoundWord", {}, 2, 1},
        {{"s", "e", "a", "t"}, FingerControls::kYellow, "AlreadyFoundWord", {}, 2, 1},
        {{"t", "a", "s"}, FingerControls::kRed, "WrongWord", {"wrongWord"}, 0, 1},
        {{"s", "t"}, FingerControls::kRed, "WrongWord", {"wrongWord"}, 0, 1},
        {{"e"}, FingerControls::kRed, "WrongWord", {"wrongWord"}, 0, 1},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        Swipe(s.letters);
        EXPECT_EQ(TrailColor(), s.colour);
        EXPECT_TRUE(StripAnimator()->IsInState(s.stripState)) << StripAnimator()->currentState();
        EXPECT_EQ(OutcomeSounds(), s.sounds);
        EXPECT_EQ(Finger().consecutiveWordsFound, s.streak);
        EXPECT_EQ(GlobalVariables::bonusWordsCollected(), s.jar);
        EXPECT_TRUE(Finger().listOfSelectedLetters.empty());
        EXPECT_EQ(Finger().line->positionCount(), 0);
        Settle();
    }
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tea"});
    EXPECT_EQ(Finger().finishedAdditionalWords, std::vector<std::string>{"ate"});
    EXPECT_TRUE(Log::Contains("adding additional word == ate"));
    EXPECT_TRUE(Log::Contains("Additional word:  ate"));
}

TEST_F(Swipes, ReleasingWithoutALetterChangesNothing) {
    BootAndStart(kLevel);
    Swipe("t", "e", "a");
    Settle();
    TakeSounds();
    PointerPath({{0, 300}, {50, 320}, {80, 330}});
    EXPECT_TRUE(TakeSounds().empty());
    EXPECT_EQ(Finger().consecutiveWordsFound, 1);
    EXPECT_EQ(Finger().finishedWords.size(), 1u);
    EXPECT_EQ(TrailColor(), (Color{1, 1, 1, 1}));  // the trail's own colour while held
}

TEST_F(Swipes, GoingBackTakesOnlyTheLastLetterAndForwardAgainReappendsIt) {
    BootAndStart(kLevel);
    Hold(SwipePath({"t", "e", "a"}));
    EXPECT_EQ(Selection(), "tea");
    EXPECT_EQ(StripText(), "tea");
    Hold(SwipePath({"a", "e"}, 60, false));  // back onto the second-to-last letter
    EXPECT_EQ(Selection(), "te");
    EXPECT_EQ(StripText(), "te");
    Hold(SwipePath({"e", "a", "t"}, 60, false));  // forward to a, then onto the first letter
    EXPECT_EQ(Selection(), "tea");
    EXPECT_EQ(StripText(), "tea");
    Release();
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tea"});
}

TEST_F(Swipes, TheSameLetterStringTwiceButNeverTheSameWheelLetter) {
    BootAndStart({.letters = "t,e,e,s", .words = "tee,see,tees"});
    Swipe("t", "e", "e");
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tee"});
    Settle();
    // Leaving a letter and coming back onto it (it is the last one) adds nothing.
    Hold(SwipePath({"s", "e"}));
    Hold({WheelLetter("e")->CanvasPosition() + Vec2{0, 150}, WheelLetter("e")->CanvasPosition()});
    EXPECT_EQ(Selection(), "se");
    Release();
    Settle();
    // A repeated letter shows twice in the strip.
    Hold(SwipePath({"s", "e", "e"}));
    EXPECT_EQ(StripText(), "see");
    Release();
}

TEST_F(Swipes, EveryThirdAcceptedWordInARowShowsOneStreakText) {
    BootAndStart({.letters = "t,e,a,s", .words = "tea,eat,ate,sat,set,sea", .additionalWords = "eta"});
    Animator* streak = Finger().consecutiveWordsAnimator;
    auto shownTexts = [this] {
        int n = 0;
        for (SceneObject* o : Finger().consecutiveWordsSprites) n += o->activeSelf();
        return n;
    };
    auto swipe = [this](std::vector<std::string> letters) {
        Swipe(letters);
        return Finger().consecutiveWordsFound;
    };
    EXPECT_EQ(swipe({"t", "e", "a"}), 1);
    EXPECT_EQ(swipe({"e", "a", "t"}), 2);
    EXPECT_FALSE(streak->IsInState("GameTextAnimation"));
    EXPECT_EQ(swipe({"e", "t", "a"}), 3);  // a new extra word counts too
    EXPECT_TRUE(streak->IsInState("GameTextAnimation"));
    EXPECT_EQ(shownTexts(), 1);
    Advance(1.5f);
    EXPECT_EQ(swipe({"t", "e", "a"}), 3);  // already found: neither on nor back
    EXPECT_FALSE(streak->IsInState("GameTextAnimation"));
    EXPECT_EQ(swipe({"a", "s"}), 0);
    EXPECT_EQ(swipe({"a", "t", "e"}), 1);
    EXPECT_EQ(swipe({"s", "a", "t"}), 2);
    EXPECT_EQ(swipe({"s", "e", "t"}), 3);
    EXPECT_TRUE(streak->IsInState("GameTextAnimation"));
    EXPECT_EQ(shownTexts(), 1);
}

TEST_F(Swipes, TheLastTargetWordFinishesTheLevelInsteadOfAStreak) {
    BootAndStart({.letters = "t,e,a", .words = "tea,eat,ate"});
    Swipe("t", "e", "a");
    Advance(1.5f);
    Swipe("e", "a", "t");
    Advance(1.5f);
    Swipe("a", "t", "e");
    EXPECT_EQ(Finger().consecutiveWordsFound, 2);
    EXPECT_FALSE(Finger().consecutiveWordsAnimator->IsInState("GameTextAnimation"));
    EXPECT_TRUE(GameplayManager::gameFinished());
    // From now on no letter is selected, though the pointer still presses and releases.
    Hold(SwipePath({"t", "e"}));
    EXPECT_TRUE(Finger().listOfSelectedLetters.empty());
    EXPECT_TRUE(Finger().holdingDownFinger);
    Release();
    EXPECT_FALSE(Finger().holdingDownFinger);
}

TEST_F(Swipes, ExtraWordOnAReplayedLevelIsRecordedButNeverReachesTheJar) {
    // The player has already finished level 0 and stands on level 1.
    SettingsStore::Get().SetInt(SettingsKeys::Stars, 3);
    SettingsStore::Get().SetInt(SettingsKeys::LastUnlockedLevel, 1);
    BootAndStart(kLevel);
    Swipe("a", "t", "e");
    EXPECT_EQ(TrailColor(), FingerControls::kYellow);
    EXPECT_TRUE(StripAnimator()->IsInState("AlreadyFoundWord"));
    EXPECT_EQ(OutcomeSounds(), std::vector<std::string>{"wordSolved"});
    EXPECT_EQ(Finger().consecutiveWordsFound, 1);
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 0);
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::ExtraWordsFoundCount), 0);
    Settle();
    Swipe("a", "t", "e");
    EXPECT_TRUE(Log::Contains("Additional word:  ate"));
    EXPECT_EQ(Finger().consecutiveWordsFound, 1);
}

TEST_F(Swipes, TheFingerTouchesOneLetterAtATimeButNeverMissesATile) {
    // Seven letters: the tightest wheel.
    BootAndStart({.letters = "a,b,c,d,e,f,g", .words = "ab,cd"});
    const std::vector<SceneObject*> letters = WheelLetters();
    ASSERT_EQ(letters.size(), 7u);
    const Vec2 centre = GameplayManager::gameplayManager()->offeredLettersHolder->CanvasPosition();
    for (size_t k = 0; k < letters.size(); ++k) {
        SCOPED_TRACE(k);
        const Vec2 p = letters[k]->CanvasPosition(), q = letters[(k + 1) % letters.size()]->CanvasPosition();
        // Halfway between two neighbours, and anywhere on the way there from the middle: one at most.
        Hold({centre, Vec2::Lerp(centre, (p + q) / 2, 0.5f), (p + q) / 2});
        EXPECT_LE(Finger().listOfSelectedLetters.size(), 1u);
        Release();
        // Brushing the tile's edge (it is 120 across) on the outside of the wheel selects it.
        const Vec2 out = (p - centre) / Vec2::Distance(p, centre);
        const Vec2 along{-out.y, out.x};
        const Vec2 touch = p + out * 58.f;
        Hold({touch - along * 150, touch - along * 50, touch, touch + along * 50, touch + along * 150});
        ASSERT_EQ(Finger().listOfSelectedLetters.size(), 1u);
        EXPECT_EQ(Finger().listOfSelectedLetters[0]->gameObject, letters[k]);
        Release();
        // Across the tile near its edge along an axis, where the boxes reach least far.
        for (Vec2 axis : {Vec2{1, 0}, Vec2{0, 1}}) {
            const Vec2 edge = p + axis * 58.f, across{axis.y, axis.x};
            Hold({edge - across * 120, edge, edge + across * 120});
            const auto& chosen = Finger().listOfSelectedLetters;
            EXPECT_TRUE(std::any_of(chosen.begin(), chosen.end(),
                                    [&](OfferedLetter* l) { return l->gameObject == letters[k]; }));
            Release();
        }
        Settle();
    }
}

}  // namespace
}  // namespace lumora::testing
