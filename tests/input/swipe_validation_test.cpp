// Swipes on the real wheel, judged against the level's lists.
#include <gtest/gtest.h>

#include "board/GameplayManager.h"
#include "board/OfferedLetter.h"
#include "board/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "input/FingerControls.h"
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
    // A level with a target word, an extra word and a solved word, on the newest level.
    GameplayManager* Start(LevelSpec spec = {}) {
        BootLevel(spec);
        GameplayManager* gm = StartLevel();
        TakeSounds();
        return gm;
    }
    Animator* StripAnimator() { return GameplayManager::gameplayManager->selectedLettersHolder->parent()->GetComponent<Animator>(); }
    Color TrailColor() { return Finger().line->startColor; }
    int SoundCount(const std::string& name) {
        auto s = TakeSounds();
        return static_cast<int>(std::count(s.begin(), s.end(), name));
    }
};

TEST_F(Swipes, TargetWordIsRevealedGreenWithTheCorrectWordState) {
    Start();
    Swipe("t", "e", "a");
    EXPECT_EQ(TrailColor(), FingerControls::kGreen);
    EXPECT_TRUE(StripAnimator()->IsInState("CorrectWord"));
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tea"});
    EXPECT_TRUE(Row("tea")->wordSolved);
    EXPECT_EQ(Finger().consecutiveWordsFound, 1);
}

}  // namespace
}  // namespace lumora::testing
