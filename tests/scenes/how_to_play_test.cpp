// The how-to-play cards: on the first launch only, leafed with Back and Next, and opened again
// from the menu, the settings and the pause, over what is there; the back key closes them first.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "platform/InputInjector.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "scenes/Theme.h"
#include "services/MenuManager.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

const std::string kCards = "Canvas/PopUps/PopUpHowToPlay";
const std::string kBody = kCards + "/AnimationHolder/Body/";

class HowToPlayTest : public scenes_kit::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        GameplayManager::gameFinished() = false;
    }
    static bool Shown(const std::string& path) {
        SceneObject* o = SceneManager::Find(path);
        return o && o->activeInHierarchy();
    }
    // From the intro, as the app starts.
    void Launch() {
        ASSERT_TRUE(Game::Boot(GameOptions{})) << Game::error();
        for (int i = 0; i < 60 * 10 && SceneManager::ActiveSceneName() != "MainScene"; ++i) Frame();
        ASSERT_EQ(SceneManager::ActiveSceneName(), "MainScene");
        Advance(1);
    }
    void Boot(bool level) {
        GameOptions options;
        if (level) options.pack = options.world = options.level = 0;
        else options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Frame();
        Frame();
        Advance(level ? 1.5f : 0.5f);
    }
    void Back() {
        InputInjector::Frame f;
        f.back = true;
        InputInjector::Push(f);
        Frame();
    }
    static int CardShown() {
        for (int i = 0; i < 4; ++i)
            if (Shown(kBody + "Card" + std::to_string(i))) return i;
        return -1;
    }
};

TEST_F(HowToPlayTest, TheFirstLaunchOpensTheCardsWhichLeafAndCloseForGood) {
    Launch();
    ASSERT_TRUE(Shown(kCards));
    EXPECT_EQ(CardShown(), 0);
    EXPECT_FALSE(Shown(kBody + "BtnBack"));
    EXPECT_EQ(SceneManager::Find(kBody + "Dots/Dot0")->GetComponent<Image>()->color, Theme::Tomato);
    Press(kBody + "BtnNext");
    EXPECT_EQ(CardShown(), 1);
    EXPECT_EQ(SceneManager::Find(kBody + "Dots/Dot0")->GetComponent<Image>()->color, Theme::Crust);
    Press(kBody + "BtnBack");
    EXPECT_EQ(CardShown(), 0);
    for (int i = 0; i < 3; ++i) Press(kBody + "BtnNext");
    EXPECT_EQ(CardShown(), 3);
    EXPECT_EQ(SceneManager::Find(kBody + "BtnNext/Face/Label")->GetComponent<Text>()->text, "Let's cook!");
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::HowToPlaySeen), 0);
    Press(kBody + "BtnNext");
    EXPECT_FALSE(Shown(kCards));
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::HowToPlaySeen), 1);
}

TEST_F(HowToPlayTest, OnlyALaunchThatNeverSawThemOpensThem) {
    SettingsStore::Get().SetInt(SettingsKeys::HowToPlaySeen, 1);
    Launch();
    EXPECT_FALSE(Shown(kCards));
}

TEST_F(HowToPlayTest, AStartStraightIntoTheMenuIsNoLaunch) {
    Boot(false);
    EXPECT_FALSE(Shown(kCards));
}

// From the menu's button and from the settings, over them; the back key closes the cards first.
TEST_F(HowToPlayTest, TheMenuAndTheSettingsOpenThemAndBackClosesThemFirst) {
    Boot(false);
    Press("Canvas/MainMenu/BtnHowToPlay");
    ASSERT_TRUE(Shown(kCards));
    Advance(0.5f);
    Press(kBody + "BtnClose");
    EXPECT_FALSE(Shown(kCards));
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::HowToPlaySeen), 1);

    Press("Canvas/MainMenu/BtnSettings");
    Advance(0.5f);
    Press("Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ButtonsHolder/BtnHowToPlay");
    ASSERT_TRUE(Shown(kCards));
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpSettings"));
    Back();
    EXPECT_FALSE(Shown(kCards));
    EXPECT_TRUE(Shown("Canvas/PopUps/PopUpSettings"));
    EXPECT_FALSE(Shown("Canvas/PopUps/PopUpQuit"));
}

// While the cards rise, a press goes to what the player sees: to PLAY while the cards are
// still faint, and, once they show but still grow, to the cross where it is heading.
TEST_F(HowToPlayTest, APressWhileTheCardsRiseGoesToWhatThePlayerSees) {
    Boot(false);
    SceneObject* cards = SceneManager::Find(kCards);
    SceneObject* cross = SceneManager::Find(kBody + "BtnClose");
    ASSERT_TRUE(cards && cross);
    auto tap = [&](Vec2 at) {
        backend->PointerDown(at);
        backend->PointerUp(at);
        Frame();
    };
    Press("Canvas/MainMenu/BtnHowToPlay");
    Advance(1);
    const Vec2 placed = cross->CanvasPosition();
    Back();
    ASSERT_FALSE(Shown(kCards));

    Press("Canvas/MainMenu/BtnHowToPlay");
    auto* group = cards->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // The first frame in which they show: they take presses, but still grow into place.
    for (int i = 0; i < 60 && group->alpha < MenuManager::kPopUpSeenAlpha; ++i) Frame();
    ASSERT_GE(group->alpha, MenuManager::kPopUpSeenAlpha);
    auto crossAt = [&](Vec2 p) {
        for (SceneObject* o : UISystem::HitTest(p))
            for (SceneObject* up = o; up; up = up->parent())
                if (up == cross) return true;
        return false;
    };
    ASSERT_FALSE(crossAt(placed)) << "the cross should still be on its way, from " << cross->CanvasPosition().x << ","
                                  << cross->CanvasPosition().y << " to " << placed.x << "," << placed.y;
    tap(placed);
    Advance(0.6f);
    EXPECT_FALSE(Shown(kCards)) << "the press on the rising cards' cross was lost";

    Press("Canvas/MainMenu/BtnHowToPlay");
    ASSERT_TRUE(Shown(kCards));
    ASSERT_LT(group->alpha, 0.5f);
    tap(SceneManager::Find("Canvas/MainMenu/ButtonPlay")->CanvasPosition());
    Advance(1);
    EXPECT_TRUE(Shown("Canvas/WorldSelectMenu")) << "PLAY, seen through the faint cards, took no press";
}

TEST_F(HowToPlayTest, ThePauseOpensThemOverIt) {
    Boot(true);
    Press("Canvas/BtnPause");
    Advance(0.6f);
    Press("Canvas/PopUps/PausePopup/AnimationHolder/Body/ContentHolder/BtnHowToPlay");
    ASSERT_TRUE(Shown(kCards));
    EXPECT_EQ(CardShown(), 0);
    EXPECT_TRUE(Shown("Canvas/PopUps/PausePopup"));
    Back();
    EXPECT_FALSE(Shown(kCards));
    EXPECT_TRUE(Shown("Canvas/PopUps/PausePopup"));
    EXPECT_TRUE(GameplayManager::gameFinished()) << "still paused";
}

}  // namespace
