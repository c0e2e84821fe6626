// Keyboard play on the real wheel: typed letters, Backspace, Enter and Space.
#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "level/OfferedLetter.h"
#include "level/TargetWord.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "platform/InputInjector.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

class Keyboard : public WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        // "e" twice on the wheel; "tee" is a target word.
        BootLevel({.letters = "t,e,a,e", .words = "tea,tee,eat", .additionalWords = "eta"});
        StartLevel();
        ASSERT_TRUE(WaitForBoard());
    }
    void Type(const std::string& text) {
        backend().Type(text);
        Frames(1);
    }
    void Key(lumora::Key key) {
        InputInjector::Frame f;
        f.key = key;
        InputInjector::Push(f);
        Frames(1);
    }
};

TEST_F(Keyboard, TypedLettersSelectWheelLettersAndEnterJudgesTheWord) {
    Type("Tee");  // upper case counts as its letter; the repeated "e" takes the second tile
    EXPECT_EQ(Selection(), "tee");
    EXPECT_EQ(StripText(), "tee");
    Type("e");  // no third "e" on the wheel
    EXPECT_EQ(Selection(), "tee");
    Key(Key::Enter);
    EXPECT_TRUE(Finger().listOfSelectedLetters.empty());
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tee"});
    Settle();
    EXPECT_TRUE(Row("tee")->wordSolved);
    // Letters not on the wheel, digits and punctuation select nothing.
    Type("xz9!");
    EXPECT_EQ(Selection(), "");
}

TEST_F(Keyboard, BackspaceTakesBackTheLastLetterOnly) {
    Type("tea");
    Key(Key::Backspace);
    EXPECT_EQ(Selection(), "te");
    EXPECT_EQ(StripText(), "te");
    Type("a");
    EXPECT_EQ(Selection(), "tea");
    Key(Key::Backspace);
    Key(Key::Backspace);
    Key(Key::Backspace);
    Key(Key::Backspace);  // nothing left to take back
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(StripText(), "");
    Key(Key::Enter);  // an empty word is not judged as wrong
    EXPECT_EQ(Finger().consecutiveWordsFound, 0);
    EXPECT_TRUE(Finger().finishedWords.empty());
}

TEST_F(Keyboard, SpaceShufflesOnlyWithAnEmptySelection) {
    SettingsStore& store = SettingsStore::Get();
    Type("t");
    Key(Key::Space);
    EXPECT_EQ(store.GetInt(SettingsKeys::ShuffleUsed), 0);
    Key(Key::Backspace);
    Key(Key::Space);
    EXPECT_EQ(store.GetInt(SettingsKeys::ShuffleUsed), 1);
    EXPECT_TRUE(GameplayManager::gameFinished());  // the shuffle holds the board
    Type("t");
    EXPECT_EQ(Selection(), "");  // blocked like a swipe
    ASSERT_TRUE(WaitForBoard());
    Type("eat");
    Key(Key::Enter);
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"eat"});
}

TEST_F(Keyboard, KeysWaitWhileTheFingerIsDown) {
    SceneObject* t = WheelLetter("t");
    backend().PointerDown(t->CanvasPosition());
    Frames(2);
    ASSERT_EQ(Selection(), "t");
    Type("ea");
    Key(Key::Enter);
    EXPECT_EQ(Selection(), "t");
    backend().PointerUp(t->CanvasPosition());
    Frames(1);
    EXPECT_EQ(Selection(), "");
}

TEST_F(Keyboard, APointerPressDropsTypedLettersUnjudged) {
    // A click on the hint button buys the hint and nothing else.
    GlobalVariables::coins() = 100;
    Type("tea");
    ASSERT_EQ(Selection(), "tea");
    ASSERT_TRUE(Press("Canvas/BtnHint"));
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(StripText(), "");
    EXPECT_TRUE(Finger().finishedWords.empty());
    EXPECT_EQ(GlobalVariables::coins(), 100 - GlobalVariables::hintCost());
    for (SceneObject* letter : WheelLetters()) EXPECT_FALSE(letter->GetComponent<OfferedLetter>()->picked());
    // Typed letters followed by a swipe: only the swiped word counts.
    Settle();
    Type("te");
    Swipe("e", "a", "t");
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"eat"});
    Settle();
    // Enter still judges what was typed.
    Type("tea");
    Key(Key::Enter);
    EXPECT_EQ(Finger().finishedWords, (std::vector<std::string>{"eat", "tea"}));
}

}  // namespace
}  // namespace lumora::testing
