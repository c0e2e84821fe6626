// The focus ring: Tab, Shift+Tab and the arrows move it over the buttons a tap could reach now;
// Enter and Space press the focused button or, with none, the main action, and the key is used
// up; a pointer press or a typed letter puts the ring away.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyboardFocus.h"
#include "UiSceneTest.h"

namespace lumora {
namespace {

using testing::UiSceneTest;

class KeyboardFocusTest : public UiSceneTest {
protected:
    std::map<std::string, int> clicks;
    Sprite ring, ringWide, bar;

    void SetUp() override {
        UiSceneTest::SetUp();
        ring.name = "ring";
        ring.shape = SpriteShape::Ring;
        ringWide = ring;
        ringWide.name = "ring_wide";
        bar.name = "bar";
        KeyboardFocus::SetLook({.ring = &ring, .ringWide = &ringWide, .bar = &bar});
        // Two rows: A B C on top, D below B.
        Add(canvas, "A", {-300, 300});
        Add(canvas, "B", {0, 300});
        Add(canvas, "C", {300, 300});
        Add(canvas, "D", {20, -100})->mainAction = 1;
    }
    Button* Add(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size = {200, 120}) {
        Button* b = Box(parent, name, pos, size)->AddComponent<Button>();
        b->AddListener([this, name] { ++clicks[name]; });
        return b;
    }
    // One frame with that key down; true when the key was left for the game.
    bool Press(lumora::Key key) {
        InputState in;
        in.keyDown[static_cast<int>(key)] = true;
        Input::SetFrame(in);
        KeyboardFocus::ProcessKeys();
        return Input::GetKeyDown(key);
    }
    std::string Focused() {
        SceneObject* o = KeyboardFocus::focusedObject();
        return o ? o->name : "";
    }
    // The ring's commands in this frame's drawing.
    std::vector<DrawCommand> Ring() {
        DrawList list;
        UISystem::BuildDrawList(list);
        std::vector<DrawCommand> ring;
        for (const DrawCommand& c : list.commands)
            if (c.sprite == &bar || c.sprite == &this->ring || c.sprite == &ringWide) ring.push_back(c);
        return ring;
    }
};

TEST_F(KeyboardFocusTest, TabGoesInReadingOrderAndWrapsBothWays) {
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Press(Key::Tab)) << "Tab is the ring's";
        seen.push_back(Focused());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "D", "A"}));
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "D");
    KeyboardFocus::Clear();
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "D");
}

TEST_F(KeyboardFocusTest, ArrowsPickTheNearestInThatDirection) {
    Press(Key::Down);  // nothing focused: the main action first
    EXPECT_EQ(Focused(), "D");
    struct Step {
        lumora::Key key;
        const char* then;
    };
    const Step steps[] = {{Key::Up, "B"}, {Key::Right, "C"}, {Key::Right, "C"}, {Key::Left, "B"},
                          {Key::Left, "A"}, {Key::Down, "D"}, {Key::Down, "D"}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(Focused(), s.then);
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedButtonOrTheMainAction) {
    EXPECT_FALSE(Press(Key::Enter));  // nothing focused: the main action, and the key is used
    EXPECT_EQ(clicks["D"], 1);
    Press(Key::Tab);
    EXPECT_FALSE(Press(Key::Space));
    EXPECT_EQ(clicks["A"], 1);
    EXPECT_EQ(Focused(), "A");  // the ring stays on the pressed button
    // With no main action on screen the key is left for the game.
    KeyboardFocus::Clear();
    SceneManager::Find("Canvas/D")->SetActive(false);
    EXPECT_TRUE(Press(Key::Enter));
    EXPECT_EQ(clicks["A"], 1);
    // A button that cannot be pressed is passed over.
    SceneManager::Find("Canvas/B")->GetComponent<Button>()->interactable = false;
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "C");
}

TEST_F(KeyboardFocusTest, APopUpTakesTheRingAndItsButtonsOnly) {
    Press(Key::Tab);
    ASSERT_EQ(Focused(), "A");
    // A full-screen pop-up with one button: what lies beneath is out of reach.
    SceneObject* popUp = Box(canvas, "PopUp", {0, 0}, {1080, 1920});
    Button* ok = Add(popUp, "Ok", {0, -400});
    EXPECT_EQ(Focused(), "") << "the ring does not stay on a covered button";
    EXPECT_EQ(KeyboardFocus::Reachable(), std::vector<Button*>{ok});
    ok->mainAction = 1;
    Press(Key::Enter);
    EXPECT_EQ(clicks["Ok"], 1);
    EXPECT_EQ(clicks["D"], 0);
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Ok");
    popUp->SetActive(false);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "A");
}

TEST_F(KeyboardFocusTest, TheRingIsDrawnRoundTheFocusAndPutAwayByPointerOrLetters) {
    EXPECT_TRUE(Ring().empty());
    Press(Key::Tab);
    std::vector<DrawCommand> ring = Ring();
    ASSERT_EQ(ring.size(), 8u) << "two lines of four bars";
    // Round the button (200 x 120 at -300, 300), clear of it.
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const DrawCommand& c : ring)
        for (const Vec2& p : c.corners) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    EXPECT_LT(left, -400);
    EXPECT_GT(right, -200);
    EXPECT_LT(bottom, 240);
    EXPECT_GT(top, 360);
    // A round button gets two rings.
    SceneObject* a = SceneManager::Find("Canvas/A");
    Sprite circle;
    circle.shape = SpriteShape::Circle;
    a->GetComponent<Image>()->sprite = &circle;
    EXPECT_EQ(Ring().size(), 2u);

    InputState typed;
    typed.typedText = "t";
    Input::SetFrame(typed);
    KeyboardFocus::ProcessKeys();
    EXPECT_EQ(Focused(), "");
    Press(Key::Tab);
    Down({500, -900});
    KeyboardFocus::ProcessKeys();
    EXPECT_EQ(Focused(), "");
    EXPECT_TRUE(Ring().empty());
}

}  // namespace
}  // namespace lumora
