// The whole game by keys alone, from the first launch: three levels, the jar, the shop, home,
// the daily puzzle and the quit question. Only key and typing events reach the game; the test
// reads the screen (what is shown, which button has the ring) to decide what to press.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/DesktopServices.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "catalogue/LevelsParser.h"
#include "level/GameplayManager.h"
#include "meta/DailyPuzzle.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/InputInjector.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "support/Harness.h"

namespace lumora::testing {
namespace {

// The machine's network does not matter here: the shop is open.
struct Online : SystemServices {
    Reachability internetReachability() override { return Reachability::ViaLocalArea; }
    void OpenURL(const std::string&) override {}
    void SetKeepScreenAwake(bool) override {}
    void Quit() override {}
};

class KeyboardPlay : public Harness {
protected:
    void TearDown() override {
        Harness::TearDown();
        DesktopServices::Uninstall();
    }
    void Key(lumora::Key key) {
        InputInjector::Frame f;
        f.key = key;
        InputInjector::Push(f);
        Frames(2);
    }
    void Type(const std::string& text) {
        backend().Type(text);
        Frames(1);
    }
    static bool Shown(const std::string& path) {
        SceneObject* o = SceneManager::Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Focused() {
        SceneObject* o = KeyboardFocus::focusedObject();
        return o ? o->name : "";
    }
    // Tab until the ring is on the button of that name; false when it never comes.
    bool TabTo(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            if (Focused() == name) return true;
            Key(Key::Tab);
        }
        std::string names;
        for (Button* b : KeyboardFocus::Reachable()) names += b->gameObject->name + " ";
        ADD_FAILURE() << "the ring never reached " << name << "; within reach: " << names;
        return false;
    }
    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            if (done()) return true;
            Advance(0.1f);
        }
        return done();
    }
    GameplayManager* BoardReady() {
        EXPECT_TRUE(WaitFor([] {
            return SceneManager::ActiveSceneName() == "Level" && GameplayManager::gameplayManager() &&
                   !GameplayManager::gameFinished() && GameplayManager::gameplayManager()->started;
        }, 8));
        Advance(1.5f);  // a bonus level's letters move in
        return GameplayManager::gameplayManager();
    }
    // Types every target word, and first a few extra words for the jar.
    void SolveByTyping(GameplayManager* gm) {
        ASSERT_NE(gm, nullptr);
        // Copies: the board goes when its last word is found.
        const std::vector<std::string> extras = gm->additionalWords, words = gm->targetWords;
        for (const std::string& extra : extras) {
            Type(extra);
            Key(Key::Enter);
            Advance(1.2f);
        }
        // A half-built word: Escape takes it back before anything else.
        Type(words.front().substr(0, 2));
        Key(Key::Back);
        EXPECT_FALSE(Shown("Canvas/PopUps/PausePopup"));
        for (const std::string& word : words) {
            Type(word);
            Key(Key::Enter);
            Advance(1.2f);
        }
    }
};

TEST_F(KeyboardPlay, FromTheFirstLaunchThroughLevelsTheJarTheShopAndTheDailyPuzzle) {
    DesktopServices::Install({});
    Online online;
    Services::Get().system = &online;
    ASSERT_TRUE(Game::Boot(GameOptions{})) << Game::error();
    ASSERT_TRUE(WaitFor([] { return SceneManager::ActiveSceneName() == "MainScene"; }, 10));
    Advance(1);

    // The first launch opens the how-to-play cards; Enter leafs through the four and closes them.
    ASSERT_TRUE(Shown("Canvas/PopUps/PopUpHowToPlay"));
    for (int card = 0; card < 4; ++card) {
        EXPECT_TRUE(Shown("Canvas/PopUps/PopUpHowToPlay/AnimationHolder/Body/Card" + std::to_string(card)));
        Key(Key::Enter);
    }
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpHowToPlay"));
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::HowToPlaySeen), 1);

    // Three levels: Enter goes on from the menu, and on from each level's end.
    Key(Key::Enter);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        GameplayManager* gm = BoardReady();
        SolveByTyping(gm);
        ASSERT_TRUE(WaitFor([] { return Shown("Canvas/PopUps/LevelFinishedPopup"); }, 4));
        Advance(4);  // the stars count up
        if (level < 2) Key(Key::Enter);
    }
    EXPECT_EQ(LevelsParser::levelParser()->lastUnlockedLevel(), 3);

    // The jar: reached with Tab from the finished level's next board; Enter claims or closes it.
    Key(Key::Enter);
    GameplayManager* gm = BoardReady();
    ASSERT_TRUE(TabTo("BtnExtraWords"));
    Key(Key::Enter);
    Advance(0.8f);
    ASSERT_TRUE(Shown("Canvas/PopUps/ExtraWordsPopup"));
    const bool full = GlobalVariables::bonusWordsCollected() >= GlobalVariables::bonusWordsRequired();
    const int coinsBefore = GlobalVariables::coins();
    Key(Key::Enter);
    if (full) {
        EXPECT_GT(GlobalVariables::coins(), coinsBefore) << "Enter claimed the full jar";
        Advance(3);
        Key(Key::Enter);  // then OK
    }
    Advance(1.5f);
    EXPECT_FALSE(Shown("Canvas/PopUps/ExtraWordsPopup"));
    EXPECT_FALSE(GameplayManager::gameFinished());

    // The shop: Tab to the coins, Enter opens it and watches the video, Escape closes it.
    ASSERT_TRUE(TabTo("BtnCoins"));
    Key(Key::Enter);
    Advance(0.8f);
    ASSERT_TRUE(Shown("Canvas/PopUps/ShopMenu"));
    const int coins = GlobalVariables::coins();
    Key(Key::Enter);
    Advance(7);
    EXPECT_EQ(GlobalVariables::coins(), coins + 30);
    Key(Key::Back);
    Advance(1.5f);
    EXPECT_FALSE(Shown("Canvas/PopUps/ShopMenu"));

    // Home from the pause.
    Key(Key::Back);
    Advance(0.6f);
    ASSERT_TRUE(Shown("Canvas/PopUps/PausePopup"));
    ASSERT_TRUE(TabTo("BtnHome"));
    Key(Key::Enter);
    ASSERT_TRUE(WaitFor([] { return SceneManager::ActiveSceneName() == "MainScene"; }, 4));
    Advance(1.5f);
    (void)gm;
    // Home is the world's level list; Escape steps back to the world list and the menu.
    for (int step = 0; step < 2 && !Shown("Canvas/MainMenu/BtnDaily"); ++step) {
        Key(Key::Back);
        Advance(1.5f);
    }

    // The daily puzzle: Tab to its entry, Enter opens the calendar, Enter plays.
    ASSERT_TRUE(TabTo("BtnDaily"));
    Key(Key::Enter);
    Advance(0.8f);
    Key(Key::Enter);
    GameplayManager* daily = BoardReady();
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->levelSource, nullptr) << "the daily puzzle is on the board";
    SolveByTyping(daily);
    ASSERT_TRUE(WaitFor([] { return Shown("Canvas/PopUps/LevelFinishedPopup"); }, 4));
    Advance(3);
    EXPECT_TRUE(DailyPuzzle::instance()->IsSolved(DateTime::Now()));
    Key(Key::Enter);
    ASSERT_TRUE(WaitFor([] { return SceneManager::ActiveSceneName() == "MainScene"; }, 4));
    Advance(1.5f);

    // Escape asks before the game ends; Escape again stays.
    Key(Key::Back);  // the daily's calendar, shown on the way back
    Advance(1.5f);
    Key(Key::Back);
    Advance(0.6f);
    ASSERT_TRUE(Shown("Canvas/PopUps/PopUpQuit"));
    EXPECT_EQ(SceneManager::Find("Canvas/PopUps/PopUpQuit/AnimationHolder/Body/Title")->GetComponent<Text>()->text,
              "Quit Lumora?");
    Key(Key::Back);
    Advance(1.5f);
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpQuit"));
    EXPECT_FALSE(Engine::quitting());
}

}  // namespace
}  // namespace lumora::testing
