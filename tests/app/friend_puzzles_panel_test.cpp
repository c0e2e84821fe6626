// The menu's "Friend puzzles" pop-up, played through taps and typed keys: make a puzzle from a
// word, see its grid and code, play it; enter a friend's code; a refused code says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/desktop/DesktopServices.h"
#include "catalogue/FriendPuzzleBuilder.h"
#include "catalogue/PuzzleCode.h"
#include "level/GameplayManager.h"
#include "meta/FriendPuzzle.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlRasterizer.h"
#include "platform/ui/Text.h"
#include "scenes/FriendPuzzlesPanel.h"
#include "scenes/Game.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

const std::string kPanel = "Canvas/PopUps/PopUpFriends";
const std::string kPage = kPanel + "/AnimationHolder/Body/ContentHolder";
const std::string kButtons = kPanel + "/AnimationHolder/Body/ButtonsHolder";

class FriendPuzzlesMenu : public map_kit::MapTest {
protected:
    virtual void Choose(GameOptions&) {}
    void SetUp() override {
        MapTest::SetUp();
        DesktopServices::Install({});
        GameOptions options;
        options.startScene = "MainScene";
        Choose(options);
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Advance(0.5f);
        // A picture of the pop-up for a person to look at, when asked for.
        if (const char* dir = std::getenv("LUMORA_TEST_PICTURES")) {
            pictures_ = dir;
            HeadlessBackend::SetRasterizer(&SdlRasterizer::WritePng);
        }
    }
    void TearDown() override {
        HeadlessBackend::SetRasterizer(nullptr);
        Engine::Reset();
        DesktopServices::Uninstall();
        MapTest::TearDown();
    }
    void Picture(const std::string& name) {
        if (!pictures_.empty()) headless->SaveScreenshot(pictures_ + "/" + name + ".png");
    }
    void TypeOnPad(const std::string& pad, const std::string& keys) {
        for (char c : keys) {
            Press(kPage + "/EntryPage/" + pad + "/Key_" + std::string(1, c));
            Advance(0.05f);
        }
    }
    std::string Shown(const std::string& path) { return Find(path)->GetComponent<Text>()->text; }
    FriendPuzzlesPanel* Panel() { return Find(kPanel)->GetComponent<FriendPuzzlesPanel>(); }
    std::string pictures_;
};

TEST_F(FriendPuzzlesMenu, MakeAPuzzleShowsItsGridAndCodeThenPlaysIt) {
    Press("Canvas/MainMenu/BtnFriends");
    Advance(0.8f);
    ASSERT_TRUE(Find(kPanel)->activeSelf());
    EXPECT_TRUE(Find(kPage + "/ListPage/Empty")->activeSelf());
    Press(kPage + "/ListPage/BtnMake");
    Advance(0.3f);
    TypeOnPad("WordPad", "PLATX");
    Press(kPage + "/EntryPage/WordPad/Key_Erase");
    Advance(0.05f);
    headless->Type("e");  // the keyboard types too
    Advance(0.05f);
    EXPECT_EQ(Panel()->typed(), "PLATE");
    Press(kButtons + "/BtnAction");
    Advance(0.3f);

    FriendPuzzleBuilder builder;
    std::string error;
    ASSERT_TRUE(builder.Open(Resources::ContentDir(), error)) << error;
    const FriendPuzzleBuilder::Result expected = builder.FromWord("plate");
    ASSERT_TRUE(expected.ok);
    EXPECT_EQ(Shown(kPage + "/EntryPage/Code"), expected.code);
    int cells = 0;
    for (const std::string& w : expected.level.targets) cells += static_cast<int>(w.size());
    EXPECT_EQ(Find(kPage + "/EntryPage/Shape")->childCount(), cells) << "one empty cell per letter of the grid";
    Picture("make-a-puzzle");

    Press(kPage + "/EntryPage/BtnCopyCode");
    Advance(0.1f);
    EXPECT_EQ(headless->sharedText(), expected.code);

    Press(kButtons + "/BtnAction");  // now "Play"
    Advance(2.5f);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    ASSERT_NE(GameplayManager::gameplayManager(), nullptr);
    EXPECT_EQ(GameplayManager::gameplayManager()->targetWords, expected.level.targets);
}

TEST_F(FriendPuzzlesMenu, AWordThatMakesNoPuzzleSaysWhyAndWhatToTry) {
    Press("Canvas/MainMenu/BtnFriends");
    Advance(0.8f);
    Press(kPage + "/ListPage/BtnMake");
    Advance(0.3f);
    TypeOnPad("WordPad", "LYMPH");
    Press(kButtons + "/BtnAction");
    Advance(0.3f);
    const std::string said = Shown(kPage + "/EntryPage/Message");
    EXPECT_NE(said.find("Only 2 everyday words"), std::string::npos) << said;
    EXPECT_NE(said.find("Try "), std::string::npos) << said;
    EXPECT_FALSE(Find(kPage + "/EntryPage/Code")->activeSelf());
    Picture("make-a-puzzle-refused");
}

TEST_F(FriendPuzzlesMenu, EnterACodeOpensItAndABadOneSaysWhy) {
    Press("Canvas/MainMenu/BtnFriends");
    Advance(0.8f);
    Press(kPage + "/ListPage/BtnEnterCode");
    Advance(0.3f);
    TypeOnPad("CodePad", "LUM2-RTEPSRO-K");
    Press(kButtons + "/BtnAction");
    Advance(0.3f);
    EXPECT_NE(Shown(kPage + "/EntryPage/Message").find("newer Lumora"), std::string::npos);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    Picture("enter-a-code");

    for (int i = 0; i < 14; ++i) Press(kPage + "/EntryPage/CodePad/Key_Erase");
    Advance(0.1f);
    const std::string code = PuzzleCode::Encode("tnlepa");
    headless->Type(code);
    Advance(0.05f);
    Press(kButtons + "/BtnAction");
    Advance(2.5f);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    ASSERT_NE(FriendPuzzle::instance(), nullptr);
    EXPECT_EQ(FriendPuzzle::instance()->code(), code);
}

// A clicked link whose code is refused opens the game, which says why on "Enter a code".
class RefusedLink : public FriendPuzzlesMenu {
protected:
    void Choose(GameOptions& options) override { options.puzzleRefused = "This code comes from a newer Lumora."; }
};

TEST_F(RefusedLink, TheMenuSaysWhyTheLinkWasRefused) {
    Advance(0.5f);
    ASSERT_TRUE(Find(kPanel)->activeSelf());
    EXPECT_EQ(Panel()->page(), FriendPuzzlesPanel::Page::Code);
    EXPECT_EQ(Shown(kPage + "/EntryPage/Message"), "That link's puzzle cannot be played: This code comes from a newer Lumora.");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
    Picture("refused-link");
}

}  // namespace
