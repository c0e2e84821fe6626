// The five outcomes of a swipe, each with its own sign on the board and its own sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/GlobalVariables.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/TargetWord.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "platform/storage/SettingsStore.h"
#include "catalogue/SettingsKeys.h"
#include "services/Haptics.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

class Outcomes : public WheelPlayer {
protected:
    std::vector<std::string> OutcomeSounds() {
        std::vector<std::string> out;
        for (const std::string& s : TakeSounds())
            if (s != "letterSelected") out.push_back(s);
        return out;
    }
    static Animator* AnimatorOf(SceneObject* o) { return o ? o->GetComponent<Animator>() : nullptr; }
    std::vector<std::string> FlashingRows() const {
        std::vector<std::string> rows;
        for (TargetWord* row : Rows())
            if (AnimatorOf(row->gameObject)->IsInState("Flash")) rows.push_back(row->word);
        return rows;
    }
    std::string JarLabel() const {
        Animator* flying = GameplayManager::gameplayManager()->wordIntoCookieJarAnimator;
        for (const char* name : {"BonusLabel", "AgainLabel"})
            if (SceneObject* label = flying->gameObject->Find(name); label && label->activeSelf())
                return flying->currentState() + " " + name;
        return flying->currentState();
    }
    std::string JarButton() const {
        return AnimatorOf(GameplayManager::gameplayManager()->extraWordButton->GetChild(0))->currentState();
    }
};

TEST_F(Outcomes, EachOutcomeShowsItsOwnSignAndPlaysItsOwnSound) {
    BootAndStart({.letters = "t,e,a,s", .words = "tea,eat,sat", .additionalWords = "ate", .solvedWords = "seat"});
    ASSERT_TRUE(WaitForBoard());
    struct Step {
        std::vector<std::string> letters;
        std::vector<std::string> flashing;
        std::string jarLabel, jarButton;
        std::vector<std::string> sounds;  // at release, then once the label has landed
    } steps[] = {
        {{"t", "e", "a"}, {}, "Hidden", "ExtraWordsJarIdleAnimation", {"wordSolved"}},
        {{"t", "e", "a"}, {"tea"}, "Hidden", "ExtraWordsJarIdleAnimation", {"alreadyFound"}},
        {{"a", "t", "e"}, {}, "ExtraWordFound BonusLabel", "JarExtraWord", {"wordSolved", "bonusWord"}},
        {{"a", "t", "e"}, {}, "ExtraWordAgain AgainLabel", "JarAlreadyHas", {"extraAgain"}},
        // A word the level shows as solved has a row only on bonus levels.
        {{"s", "e", "a", "t"}, {}, "Hidden", "ExtraWordsJarIdleAnimation", {"alreadyFound"}},
        {{"t", "a", "s"}, {}, "Hidden", "ExtraWordsJarIdleAnimation", {"wrongWord"}},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(i++));
        Swipe(s.letters);
        Frames(2);  // the states have drawn their first frame
        EXPECT_EQ(FlashingRows(), s.flashing);
        EXPECT_EQ(JarLabel(), s.jarLabel);
        EXPECT_EQ(JarButton(), s.jarButton);
        Settle();
        EXPECT_EQ(OutcomeSounds(), s.sounds);
        EXPECT_TRUE(FlashingRows().empty());
        EXPECT_EQ(JarLabel(), "Hidden");
    }
    // A new target word's cells popped into their solved state one after another.
    for (const std::string& state : CellStates(*Row("tea"))) EXPECT_EQ(state, "Solved");
}

// The phone's buzz under the finger: recorded by the system it would go to.
struct BuzzingSystem : SystemServices {
    std::vector<int> buzzes;
    Reachability internetReachability() override { return Reachability::ViaLocalArea; }
    void OpenURL(const std::string&) override {}
    void SetKeepScreenAwake(bool) override {}
    void Quit() override {}
    void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
};

TEST_F(Outcomes, AFoundWordBuzzesOnlyWithVibrationOnAndMotionNotReduced) {
    struct Case {
        const char* name;
        int vibration;  // -1: never set, on by default
        int reducedMotion;
        bool buzzes;
    } cases[] = {
        {"default", -1, 0, true}, {"vibration on", 1, 0, true}, {"vibration off", 0, 0, false},
        {"reduced motion", 1, 1, false}, {"reduced motion, default vibration", -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BuzzingSystem system;
        Services::Get().system = &system;
        SettingsStore& store = SettingsStore::Get();
        if (c.vibration >= 0) store.SetInt(SettingsKeys::Vibration, c.vibration);
        store.SetInt(SettingsKeys::ReducedMotion, c.reducedMotion);
        BootAndStart({.letters = "t,e,a,s", .words = "tea,eat,sat", .additionalWords = "ate"});
        ASSERT_TRUE(WaitForBoard());
        Swipe("t", "a", "s");  // wrong: never a buzz
        Settle();
        EXPECT_TRUE(system.buzzes.empty());
        Swipe("t", "e", "a");  // a target word
        Swipe("a", "t", "e");  // a new extra word
        Swipe("t", "e", "a");  // found before: no buzz
        Settle();
        const std::vector<int> expected = c.buzzes ? std::vector<int>{Haptics::kWordFoundMs, Haptics::kWordFoundMs}
                                                   : std::vector<int>{};
        EXPECT_EQ(system.buzzes, expected);
        Services::Get().system = nullptr;
    }
}

}  // namespace
}  // namespace lumora::testing
