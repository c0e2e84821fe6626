// Every phone and tablet shape gets the whole screen: the backdrop reaches every edge, every
// button stays inside the safe area, and the board keeps clear of the wheel.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "platform/anim/Animator.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/Clips.h"
#include "scenes/Game.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

struct Shape {
    const char* name;
    int width, height;
    SafeAreaInsets insets;  // pixels
};

void PrintTo(const Shape& s, std::ostream* out) { *out << s.name; }

std::string ShapeName(const ::testing::TestParamInfo<Shape>& info) { return info.param.name; }

const Shape kShapes[] = {
    {"Design_9x16", 1080, 1920, {}},
    {"Phone_9x19_5", 1170, 2532, {}},
    {"Phone_9x19_5_NotchAndHomeBar", 1170, 2532, {141, 0, 102, 0}},
    {"Phone_9x20", 1080, 2400, {}},
    {"Phone_9x21", 1080, 2520, {}},
    {"Phone_9x16_NotchOnly", 1080, 1920, {90, 0, 0, 0}},
    {"Tablet_3x4", 1536, 2048, {40, 0, 40, 0}},
    {"Tablet_4x3", 2048, 1536, {0, 0, 40, 0}},
    {"Landscape_SideNotch", 2532, 1170, {0, 141, 63, 141}},
};

constexpr float kSlack = 0.5f;  // canvas units of rounding

Rect Bounds(const SceneObject& o) {
    Vec2 c[4];
    o.CanvasCorners(c);
    return Rect::Around(c);
}

Rect WholeCanvas() {
    const Vec2 size = Camera::CanvasSize();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ") " + std::to_string(r.w) + " x " +
           std::to_string(r.h);
}

std::string PathOf(const SceneObject* o) {
    std::string path = o->name;
    for (const SceneObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

class ScreenShapesTest : public scenes_kit::HeadlessTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Camera::SetScreenSize(GetParam().width, GetParam().height);
        Camera::SetSafeAreaInsets(GetParam().insets);
    }
    void TearDown() override {
        Camera::SetSafeAreaInsets({});
        HeadlessTest::TearDown();
    }
    void Boot(GameOptions options) {
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Frame();
        Frame();
    }

    // Every button a player can reach now lies inside the safe area. A button inside a scroll
    // view may scroll out of sight: the view itself is held to the rule instead.
    void ExpectButtonsInsideSafeArea() {
        const Rect safe = Camera::SafeArea();
        int checked = 0;
        std::vector<Button*> buttons;
        for (Scene* scene : {SceneManager::GetActiveScene(), SceneManager::PersistentScene()})
            if (scene)
                for (auto& root : scene->roots()) root->GetComponentsInChildren<Button>(buttons, false);
        for (Button* b : buttons) {
            SceneObject* o = b->gameObject;
            if (!o->activeInHierarchy()) continue;
            for (SceneObject* p = o; p; p = p->parent())
                if (auto* scroll = p->GetComponent<ScrollRect>(); scroll && p != o) o = p;
            ++checked;
            EXPECT_TRUE(Inside(Bounds(*o), safe))
                << PathOf(b->gameObject) << " at " << Describe(Bounds(*o)) << " outside the safe area "
                << Describe(safe);
        }
        EXPECT_GT(checked, 0) << "no button was shown";
    }

    // The first thing drawn is the scene's backdrop, and it covers the whole screen.
    void ExpectBackdropCoversScreen() {
        const DrawList& list = backend->lastDrawList();
        ASSERT_FALSE(list.commands.empty());
        const DrawCommand& first = list.commands.front();
        Rect drawn = Rect::Around(first.corners);
        EXPECT_TRUE(Inside(WholeCanvas(), drawn))
            << (first.source ? first.source->name : "-") << " covers " << Describe(drawn) << " of "
            << Describe(WholeCanvas());
    }
};

TEST_P(ScreenShapesTest, TheMainMenuAndTheWorldListFillTheScreen) {
    GameOptions options;
    options.startScene = "MainScene";
    Boot(options);
    Advance(1.f);
    ExpectBackdropCoversScreen();
    ExpectButtonsInsideSafeArea();
    // The captions of the menu's bottom row keep apart (a caption is drawn inside its box).
    std::vector<const SceneObject*> captions;
    for (const char* button : {"BtnMoreGames", "BtnSettings", "BtnAchievements"})
        if (SceneObject* caption = SceneManager::Find(std::string("Canvas/MainMenu/") + button + "/Caption"))
            captions.push_back(caption);
    ASSERT_GE(captions.size(), 2u);
    for (size_t i = 1; i < captions.size(); ++i) {
        const Rect left = Bounds(*captions[i - 1]), right = Bounds(*captions[i]);
        EXPECT_GE(right.x - (left.x + left.w), 20) << PathOf(captions[i - 1]) << " " << Describe(left) << " and "
                                                   << PathOf(captions[i]) << " " << Describe(right);
    }

    Press("Canvas/MainMenu/ButtonPlay");
    Advance(2.f);
    SceneObject* list = SceneManager::Find("Canvas/WorldSelectMenu");
    ASSERT_TRUE(list && list->activeInHierarchy());
    ExpectButtonsInsideSafeArea();
    // The header's row sits at the top of the safe area, as high as at the design's shape.
    SceneObject* bar = SceneManager::Find("Canvas/TopBar");
    ASSERT_NE(bar, nullptr);
    const Rect safe = Camera::SafeArea();
    EXPECT_NEAR(Bounds(*bar).y + Bounds(*bar).h, safe.y + safe.h - 35, 1);
    // The list takes the room down to the safe area's bottom, as far above it as at 9:16.
    SceneObject* view = list->Find("AnimationHolder/WorldSelectMenuScroll");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(Bounds(*view).y, safe.y + 110, 1);
    EXPECT_LT(Bounds(*view).y + Bounds(*view).h, Bounds(*bar).y);
}

TEST_P(ScreenShapesTest, TheLevelGivesTheBoardTheRoomAndKeepsItClearOfTheWheel) {
    GameOptions options;
    options.pack = options.world = options.level = 0;
    Boot(options);
    Advance(2.f);
    ExpectBackdropCoversScreen();
    ExpectButtonsInsideSafeArea();
    const Rect canvas = WholeCanvas();
    SceneObject* counter = SceneManager::Find("Canvas/Background/Counter");
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(Inside({canvas.x, canvas.y, canvas.w, 1}, Bounds(*counter))) << "the counter stops short of the bottom";

    // The wheel keeps its place in the world; the board grows into the room above the design.
    SceneObject* pan = SceneManager::Find("Canvas/Pan");
    SceneObject* board = SceneManager::Find("Canvas/Board");
    ASSERT_TRUE(pan && board);
    EXPECT_NEAR(pan->WorldPosition().x, 0, 1e-3f);
    EXPECT_NEAR(pan->WorldPosition().y, -3.2f, 1e-3f);
    const Rect boardRect = Bounds(*board), wheel = Bounds(*pan);
    EXPECT_FALSE(Overlap(boardRect, wheel)) << "board " << Describe(boardRect) << " wheel " << Describe(wheel);
    EXPECT_NEAR(boardRect.h, 860 + Camera::SafeTopRise(), 1);
    std::vector<SceneObject*> rows;
    for (const char* column : {"TargetWordsHolder", "TargetWordsHolder1", "TargetWordsHolder2"})
        if (SceneObject* c = SceneManager::Find(std::string("Canvas/") + column); c && c->activeInHierarchy())
            for (int i = 0; i < c->childCount(); ++i) rows.push_back(c->GetChild(i));
    ASSERT_FALSE(rows.empty());
    for (SceneObject* row : rows) {
        EXPECT_TRUE(Inside(Bounds(*row), boardRect)) << PathOf(row) << " " << Describe(Bounds(*row));
        EXPECT_FALSE(Overlap(Bounds(*row), wheel)) << PathOf(row);
    }
    // The header hangs from the top of the safe area, above the board.
    SceneObject* header = SceneManager::Find("Canvas/HeaderSign");
    ASSERT_NE(header, nullptr);
    const Rect safe = Camera::SafeArea();
    EXPECT_NEAR(Bounds(*header).y + Bounds(*header).h, safe.y + safe.h - 35, 1);
    EXPECT_GT(Bounds(*header).y, boardRect.y + boardRect.h);

    // The closed curtain hides every edge of the screen, with no gap between its halves.
    SceneObject* holder = SceneManager::Find("Canvas/LoadingHolder");
    ASSERT_NE(holder, nullptr);
    holder->SetActive(true);
    SceneObject* curtain = holder->Find("Curtain");
    curtain->GetComponent<Animator>()->Play(Clips::kCovering);
    Frame();
    SceneObject* top = curtain->Find("Top");
    SceneObject* bottom = curtain->Find("Bottom");
    ASSERT_TRUE(top && bottom && top->activeInHierarchy());
    const Rect t = Bounds(*top), b = Bounds(*bottom);
    EXPECT_LE(t.x, canvas.x);
    EXPECT_GE(t.x + t.w, canvas.x + canvas.w);
    EXPECT_GE(t.y + t.h, canvas.y + canvas.h) << "top half " << Describe(t);
    EXPECT_LE(b.y, canvas.y) << "bottom half " << Describe(b);
    EXPECT_LE(t.y, b.y + b.h) << "a gap between the halves";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest, ::testing::ValuesIn(kShapes), ShapeName);

}  // namespace
