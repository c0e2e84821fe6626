/*
 * Checks the parts that scenes are put together from: the sprite table, the loading curtain and
 * the pop-up panel. The sprite test needs no scene. The other two hand a builder to Build, which
 * loads a scene holding just a canvas with that part on it, then find the pieces by path, start an
 * animation and move time on by the clip's own length before reading positions, scale, alpha and
 * sounds.
 */
#include <gtest/gtest.h>

#include "services/Menu.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "scenes/Clips.h"
#include "scenes/Game.h"
#include "scenes/LoadingCurtain.h"
#include "scenes/PopUpPanel.h"
#include "scenes/Theme.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

TEST(Theme, SpritesAreFoundByNameAndRedefinedInPlace) {
    const Sprite* panel = Theme::GetSprite("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name, "panel");
    EXPECT_EQ(panel->shape, SpriteShape::RoundedRect);

    Sprite custom;
    custom.name = "board_cell";
    custom.shape = SpriteShape::Circle;
    // Defining a name again rewrites the existing entry and returns the same pointer, so a sprite
    // pointer stays good after a redefinition.
    const Sprite* added = Theme::DefineSprite(custom);
    EXPECT_EQ(Theme::GetSprite("board_cell"), added);
    custom.shape = SpriteShape::Ring;
    EXPECT_EQ(Theme::DefineSprite(custom), added);  // images holding it see the new look
    EXPECT_EQ(added->shape, SpriteShape::Ring);

    const Sprite* star = Theme::GetSprite("icon_star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->shape, SpriteShape::Icon);
    EXPECT_EQ(star->text, "star");
    // Icon adds the prefix itself: "star" leads to the entry "icon_star", not to a copy of it.
    EXPECT_EQ(Theme::Icon("star"), star);
    EXPECT_EQ(Theme::Glyph("Q")->text, "Q");

    Log::StartCapture();
    // Drops lines captured earlier, so the message found below comes from this lookup.
    Log::ClearCaptured();
    EXPECT_EQ(Theme::GetSprite("no_such_sprite"), nullptr);
    EXPECT_TRUE(Log::Contains("Theme: no sprite \"no_such_sprite\""));
    Log::StopCapture();
}

class ScenePartsTest : public scenes_kit::HeadlessTest {
protected:
    void Build(std::function<void(SceneObject&)> fill) {
        // The builder is captured by value because it runs when the scene loads, not when it is
        // registered.
        SceneManager::Register("Parts", [fill](Scene& s) {
            SceneObject* canvas = s.CreateRoot("Canvas");
            canvas->StretchToParent();
            fill(*canvas);
        });
        Game::CreateSoundManager();
        SceneManager::LoadScene("Parts");
        Frame();
        Frame();
        // Throws away the sounds of the start-up, so that a later TakePlayed returns only what the
        // test itself set off.
        TakePlayed();
    }
};

TEST_F(ScenePartsTest, CurtainClosesAndOpensWithItsSounds) {
    Build([](SceneObject& canvas) { LoadingCurtain::Build(canvas); });
    SceneObject* holder = SceneManager::Find("Canvas/LoadingHolder");
    ASSERT_NE(holder, nullptr);
    SceneObject* first = holder->GetChild(0);
    Animator* animator = first->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The curtain starts out closed, so the first animation to play is the one that opens it.
    EXPECT_TRUE(animator->IsInState(Clips::kCovering));
    EXPECT_FLOAT_EQ(first->Find("Top")->anchoredPosition.y, Clips::kCurtainClosedY);

    animator->Play(Clips::kLoadingDepart);
    // The small extra time carries the clip past its end, so the exact end position can be
    // compared.
    Advance(Clips::kCurtainSeconds + 0.05f);
    EXPECT_FLOAT_EQ(first->Find("Top")->anchoredPosition.y, Clips::kCurtainAwayY);
    EXPECT_FLOAT_EQ(first->Find("Bottom")->anchoredPosition.y, -Clips::kCurtainAwayY);
    // TakePlayed empties the list as it returns it. Comparing the whole list also proves that the
    // sound played once and nothing else did.
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"loadingDepart"});

    animator->Play(Clips::kLoadingArrive);
    Advance(Clips::kCurtainSeconds * 0.5f);
    const float halfway = first->Find("Top")->anchoredPosition.y;
    // Strictly between the two ends, which shows that the curtain slides and does not jump. The
    // full length added next makes one and a half in all, enough to finish.
    EXPECT_GT(halfway, Clips::kCurtainClosedY);
    EXPECT_LT(halfway, Clips::kCurtainAwayY);
    Advance(Clips::kCurtainSeconds);
    EXPECT_FLOAT_EQ(first->Find("Top")->anchoredPosition.y, Clips::kCurtainClosedY);
    EXPECT_FLOAT_EQ(first->Find("Bottom")->anchoredPosition.y, -Clips::kCurtainClosedY);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"loadingArrive"});
}

TEST_F(ScenePartsTest, PopUpPanelHasItsPathsButtonsAndOpenCloseAnimation) {
    int clicks = 0;
    Build([&clicks](SceneObject& canvas) {
        PopUpPanel::PanelSpec panel;
        panel.name = "PopUpAsk";
        panel.title = "Title";
        panel.message = "Message";
        // The order in this list is the order on screen from left to right, as the x positions are
        // checked to show. A button may have no action.
        panel.buttons = {{"BtnNo", "No", Widgets::ButtonStyle::Tomato, nullptr},
                        {"BtnYes", "Yes", Widgets::ButtonStyle::Basil, [&clicks] { ++clicks; }}};
        PopUpPanel::Build(canvas, panel);
    });
    SceneObject* popUp = SceneManager::Find("Canvas/PopUpAsk");
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(popUp->Find("AnimationHolder/Body/HeaderHolder/TextHeader")->GetComponent<Text>()->text, "Title");
    EXPECT_EQ(popUp->Find("AnimationHolder/Body/ContentHolder/TextBG/TextMessage")->GetComponent<Text>()->text,
              "Message");
    SceneObject* no = popUp->Find("AnimationHolder/Body/ButtonsHolder/BtnNo");
    SceneObject* yes = popUp->Find("AnimationHolder/Body/ButtonsHolder/BtnYes");
    ASSERT_TRUE(no && yes);
    EXPECT_LT(no->anchoredPosition.x, yes->anchoredPosition.x);

    // The panel is built inactive, so it is switched on first; IsOpen with an argument then starts
    // the opening animation.
    popUp->SetActive(true);
    popUp->GetComponent<Menu>()->IsOpen(true);
    Advance(Clips::kPopUpOpenSeconds + 0.05f);
    EXPECT_FLOAT_EQ(popUp->GetComponent<CanvasGroup>()->alpha, 1.f);
    EXPECT_FLOAT_EQ(popUp->Find("AnimationHolder")->localScale.x, 1.f);
    Press("Canvas/PopUpAsk/AnimationHolder/Body/ButtonsHolder/BtnYes");
    EXPECT_EQ(clicks, 1);

    popUp->GetComponent<Menu>()->IsOpen(false);
    // The closing state is entered at once, with no frame in between; only the fade takes time.
    EXPECT_TRUE(popUp->GetComponent<Animator>()->IsInState(Clips::kClose));
    Advance(Clips::kPopUpCloseSeconds + 0.05f);
    EXPECT_FLOAT_EQ(popUp->GetComponent<CanvasGroup>()->alpha, 0.f);
}

}  // namespace
