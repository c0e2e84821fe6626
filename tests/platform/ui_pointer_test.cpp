/*
 * Feeds pointer events to a canvas frame by frame and checks which buttons click and how scroll
 * views move. The fixture places two plain buttons and a vertical scroll view with a third button
 * inside, and each button's listener raises its own counter. Down, Hold, Up and Pointer drive the
 * gestures, so the order of calls is the gesture itself. The central rule is that a press either
 * ends as a click or, once it travels far enough inside a scroll view, becomes a drag and no
 * longer clicks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "UiSceneTest.h"

namespace lumora {
namespace {

using testing::UiSceneTest;

class UiPointerTest : public UiSceneTest {
protected:
    int clicks = 0, otherClicks = 0, innerClicks = 0;
    SceneObject* buttonObj = nullptr;
    // SetUp replaces this pointer. Lambdas that capture this, rather than the pointer, reach the
    // current button even after the fixture is rebuilt.
    Button* button = nullptr;
    SceneObject* content = nullptr;

    void SetUp() override {
        // The base fixture has to run first, because the boxes below are parented to its canvas.
        UiSceneTest::SetUp();
        buttonObj = Box(canvas, "Button", {0, 0}, {200, 200});
        button = buttonObj->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
        Box(canvas, "Other", {0, 400}, {200, 200})->AddComponent<Button>()->AddListener([this] { ++otherClicks; });

        SceneObject* view = Box(canvas, "Scroll", {0, -600}, {400, 300});
        content = view->AddChild("Content");
        // The content is 600 taller than its view, so from the centred start it can move 300
        // either way. The drags below stay well within that, which keeps edge behaviour out of the
        // results.
        content->sizeDelta = {400, 900};
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        // Without inertia the content stays where the finger leaves it, so tests can compare exact
        // offsets.
        scroll->inertia = false;
        // This button covers y from -675 to -525 on the canvas while the content is at rest, so a
        // press at (0, -600) lands on it.
        Box(content, "Inner", {0, 0}, {150, 150})->AddComponent<Button>()->AddListener([this] { ++innerClicks; });
    }
};

struct Step {
    enum Kind { Down, Hold, Up, Tap } kind;
    Vec2 at;
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    int clicks, otherClicks, innerClicks;
};

TEST_F(UiPointerTest, ClickNeedsDownAndUpOnTheSameButton) {
    // Inside the scroll view, 10 units of travel still click but 20 do not. Going 60 away and back
    // does not click either: once a drag has begun, returning to the start does not undo it.
    const GestureCase cases[] = {
        {"tap", {{Step::Down, {0, 0}}, {Step::Up, {0, 0}}}, 1, 0, 0},
        {"down and up in one frame", {{Step::Tap, {0, 0}}}, 1, 0, 0},
        {"released over another button", {{Step::Down, {0, 0}}, {Step::Hold, {0, 400}}, {Step::Up, {0, 400}}}, 0, 0, 0},
        {"pressed outside, released on it", {{Step::Down, {300, 0}}, {Step::Hold, {0, 0}}, {Step::Up, {0, 0}}}, 0, 0, 0},
        {"slides off and back (no scroll view)",
         {{Step::Down, {0, 0}}, {Step::Hold, {0, 400}}, {Step::Hold, {0, 0}}, {Step::Up, {0, 0}}}, 1, 0, 0},
        {"small wobble inside a scroll view",
         {{Step::Down, {0, -600}}, {Step::Hold, {0, -590}}, {Step::Up, {0, -590}}}, 0, 0, 1},
        {"drag inside a scroll view", {{Step::Down, {0, -600}}, {Step::Hold, {0, -580}}, {Step::Up, {0, -580}}}, 0, 0, 0},
        {"drag away and back inside a scroll view",
         {{Step::Down, {0, -600}}, {Step::Hold, {0, -540}}, {Step::Hold, {0, -600}}, {Step::Up, {0, -600}}}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = otherClicks = innerClicks = 0;
        // All cases share one scene. A drag case leaves the content shifted, which would move the
        // inner button away from where the next case presses.
        content->anchoredPosition = {0, 0};
        for (const auto& s : c.steps) {
            switch (s.kind) {
                case Step::Down: Down(s.at); break;
                case Step::Hold: Hold(s.at); break;
                case Step::Up: Up(s.at); break;
                // Press, held and release are all set in a single event, as when a tap is shorter
                // than a frame.
                case Step::Tap: Pointer(s.at, true, true, true); break;
            }
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(otherClicks, c.otherClicks);
        EXPECT_EQ(innerClicks, c.innerClicks);
        // Holds for every case, including those that end over another button or as a drag.
        EXPECT_FALSE(button->pressed);
    }
}

TEST_F(UiPointerTest, PressMarksTheButtonUntilRelease) {
    Down({0, 0});
    EXPECT_TRUE(button->pressed);
    DrawList list;
    UISystem::BuildDrawList(list);
    ASSERT_NE(list.FindBySource("Button"), nullptr);
    // The unpressed right edge is at 100, so 95 means a scale of 0.95 about the centre. The other
    // button keeps its full size.
    EXPECT_NEAR(list.FindBySource("Button")->corners[2].x, 95, 1e-3f);  // drawn a little smaller
    EXPECT_NEAR(list.FindBySource("Other")->corners[2].x, 100, 1e-3f);
    Hold({10, 10});
    EXPECT_TRUE(button->pressed);
    Up({10, 10});
    EXPECT_FALSE(button->pressed);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, NewPressWithoutReleaseEndsTheOldGesture) {
    Down({0, 0});
    Down({0, 400});  // the release of the first press never came
    EXPECT_FALSE(button->pressed);
    Up({0, 400});
    // The old press is dropped, not completed, so it fires no click. The second press is a normal
    // gesture of its own and clicks on release.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(otherClicks, 1);

    Down({0, -600});
    Hold({0, -560});
    Down({0, 0});  // mid-drag: the list stays where the finger left it
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 40);
    auto* scroll = canvas->Find("Scroll")->GetComponent<ScrollRect>();
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(UiPointerTest, DragPastThresholdMovesTheScrollContent) {
    Down({0, -600});
    Hold({0, -591});  // under 12 units: still a press
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
    Hold({0, -570});
    // The whole 30 units from the press count, so the content catches up with the distance covered
    // before the drag began.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30);  // follows the finger from the press point
    Up({0, -560});
    // The release position is applied too: Up arrives 10 units beyond the last Hold.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 40);
    EXPECT_EQ(innerClicks, 0);
}

TEST_F(UiPointerTest, DragDirectionPicksBetweenNestedScrollViews) {
    // A sideways strip inside the vertical list.
    SceneObject* strip = Box(content, "Strip", {0, 100}, {400, 100});
    SceneObject* row = strip->AddChild("Row");
    row->sizeDelta = {1200, 100};
    auto* sideways = strip->AddComponent<ScrollRect>();
    sideways->content = row;
    sideways->horizontal = true;
    sideways->vertical = false;
    sideways->inertia = false;
    // The strip covers y from -550 to -450 and the inner button ends at x = 75.
    Vec2 onStrip{150, -500};  // on the strip, beside the inner button

    Down(onStrip);
    // Mostly sideways, so the inner strip takes the drag. The 5 units of vertical travel are not
    // passed on to the outer list.
    Hold(onStrip + Vec2{-30, 5});
    Up(onStrip + Vec2{-30, 5});
    EXPECT_FLOAT_EQ(row->anchoredPosition.x, -30);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    Down(onStrip);
    Hold(onStrip + Vec2{5, 30});
    Up(onStrip + Vec2{5, 30});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 30);
    // Still -30 from the first gesture: the mostly vertical drag went to the outer list alone.
    EXPECT_FLOAT_EQ(row->anchoredPosition.x, -30);
}

TEST_F(UiPointerTest, DisabledButtonsDoNotClick) {
    struct Case {
        const char* name;
        std::function<void()> block;
        int scriptedClicks;  // Button::Click obeys the button's own state, not what covers it
    };
    const Case cases[] = {
        {"not interactable", [this] { button->interactable = false; }, 0},
        {"group not interactable", [this] { buttonObj->AddComponent<CanvasGroup>()->interactable = false; }, 0},
        {"component disabled", [this] { button->enabled = false; }, 0},
        {"object inactive", [this] { buttonObj->SetActive(false); }, 0},
        {"covered by a later image", [this] { Box(canvas, "Blocker", {0, 0}, {1080, 1920}); }, 1},
        {"group lets the pointer through", [this] { buttonObj->AddComponent<CanvasGroup>()->blocksRaycasts = false; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once. Tearing down before each new SetUp
        // keeps the calls paired, and its final TearDown matches the last case.
        TearDown();
        SetUp();
        // SetUp does not reset the counters, and the previous case's scripted click may have
        // raised this one.
        clicks = 0;
        c.block();
        Down({0, 0});
        Up({0, 0});
        EXPECT_EQ(clicks, 0);
        button->Click();
        EXPECT_EQ(clicks, c.scriptedClicks);
    }
}

TEST_F(UiPointerTest, ListenerMayAddListenersAndDestroyItsButton) {
    button->AddListener([this] {
        // If the new listener ran during this same click, the count would be 101. The button's
        // object is also marked for destruction while its listeners are still being called.
        button->AddListener([this] { clicks += 100; });
        buttonObj->Destroy();
    });
    Down({0, 0});
    Up({0, 0});
    EXPECT_EQ(clicks, 1);  // the listener added during the click waits for the next one
}

TEST_F(UiPointerTest, PressedObjectDestroyedMidGesture) {
    Down({0, 0});
    buttonObj->Destroy();
    // Takes the object out of the scene between press and release, so the later events must not
    // rely on the pressed button still being there.
    scene->RemoveDestroyed();
    Hold({0, 5});
    Up({0, 5});
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointerTest, WheelScrollsTheViewUnderThePointer) {
    Pointer({0, -600}, false, false, false, 1);  // away from the player: towards the top
    // The sign is the opposite of an upward finger drag, which raises this offset.
    EXPECT_LT(content->anchoredPosition.y, 0);
    Pointer({0, 0}, false, false, false, 1);  // over a plain button: nothing scrolls
    float y = content->anchoredPosition.y;
    Pointer({0, 0}, false, false, false, -1);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, y);
}

}  // namespace
}  // namespace lumora
