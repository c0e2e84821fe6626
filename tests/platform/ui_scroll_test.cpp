#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineContext.h"
#include "platform/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace lumora {
namespace {

// A 300 x 100 horizontal view over five 300-wide pages laid out in a row; the content's left
// edge starts at the view's left edge, so page i is centred when the content sits at -300 i.
class UiScrollTest : public ::testing::Test {
protected:
    EngineContext engine;  // fresh for each test; outlives the objects below
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<int> snapped;

    void SetUp() override {
        root = std::make_unique<SceneObject>("View");
        view = root.get();
        view->sizeDelta = {300, 100};
        content = view->AddChild("Content");
        content->anchorMin = content->anchorMax = content->pivot = {0, 0.5f};
        content->sizeDelta = {1500, 100};
        content->AddComponent<HorizontalLayoutGroup>();
        for (int i = 0; i < 5; ++i) content->AddChild("Page")->sizeDelta = {300, 100};
        UISystem::ForceRebuildLayout(view);
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->onSnapped = [this](int i) { snapped.push_back(i); };
    }
    void TearDown() override { root.reset(); }
    void Tick(int frames) {
        for (int i = 0; i < frames; ++i) {
            Engine::clock().Advance(1.f / 60.f);
            scroll->Update();
        }
    }
    // Drags from x = 0 to x = `to` over `frames` frames, then holds still for `rest` frames.
    void Drag(float to, int frames, int rest) {
        scroll->OnBeginDrag({0, 0});
        for (int i = 1; i <= frames; ++i) {
            scroll->OnDrag({to * i / frames, 0});
            Tick(1);
        }
        Tick(rest);
        scroll->OnEndDrag({to, 0});
    }
    float x() const { return content->anchoredPosition.x; }

private:
    std::unique_ptr<SceneObject> root;
};

TEST_F(UiScrollTest, ReleasedDragSnapsToTheNearestChild) {
    scroll->snapToChildren = true;
    Drag(-200, 20, 40);  // two thirds of a page, then still
    EXPECT_NEAR(x(), -200, 1e-3f);
    Tick(120);
    EXPECT_NEAR(x(), -300, 1e-3f);
    EXPECT_EQ(snapped, (std::vector<int>{1}));
    Tick(60);  // at rest: no second report
    EXPECT_EQ(snapped.size(), 1u);

    Drag(-100, 20, 40);  // a third of a page: back to the same child
    Tick(120);
    EXPECT_NEAR(x(), -300, 1e-3f);
    EXPECT_EQ(snapped, (std::vector<int>{1, 1}));
}

TEST_F(UiScrollTest, FlingCarriesOnAndSlowsDown) {
    Drag(-100, 2, 0);
    float atRelease = x();
    Tick(10);
    float later = x();
    EXPECT_LT(later, atRelease);
    float speedEarly = scroll->velocity.x;
    Tick(10);
    EXPECT_LT(std::abs(scroll->velocity.x), std::abs(speedEarly));
    Tick(600);
    EXPECT_EQ(scroll->velocity.x, 0);

    scroll->inertia = false;
    Drag(-100, 2, 0);
    float stopped = x();
    Tick(10);
    EXPECT_FLOAT_EQ(x(), stopped);
}

TEST_F(UiScrollTest, EdgesAreElastic) {
    Drag(200, 10, 0);  // pull the first page away from the left edge
    EXPECT_GT(x(), 0);
    EXPECT_LT(x(), 200);  // it follows the finger less than one to one
    Tick(90);
    EXPECT_NEAR(x(), 0, 0.5f);

    Drag(-1500, 10, 0);  // far past the last page
    EXPECT_GT(x(), -1500);
    Tick(90);
    EXPECT_NEAR(x(), -1200, 0.5f);
}

TEST_F(UiScrollTest, WheelMovesWithinBounds) {
    scroll->OnScroll(1);  // towards the start: already there
    EXPECT_FLOAT_EQ(x(), 0);
    scroll->OnScroll(-2);
    EXPECT_FLOAT_EQ(x(), -2 * scroll->scrollSensitivity);
    scroll->OnScroll(-100);
    EXPECT_FLOAT_EQ(x(), -1200);
}

TEST_F(UiScrollTest, NormalizedPositionAndScrollToChild) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    scroll->SetNormalizedPosition({1, 0});
    EXPECT_FLOAT_EQ(x(), -1200);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1);
    scroll->SetNormalizedPosition({0.5f, 0});
    EXPECT_FLOAT_EQ(x(), -600);

    scroll->ScrollToChild(content->GetChild(3), false);
    EXPECT_FLOAT_EQ(x(), -900);
    scroll->ScrollToChild(content->GetChild(0), true);
    EXPECT_FLOAT_EQ(x(), -900);  // eased, not jumped
    Tick(120);
    EXPECT_NEAR(x(), 0, 1e-3f);
    EXPECT_EQ(snapped, (std::vector<int>{3, 0}));
}

TEST_F(UiScrollTest, SnapNeverLeavesBlankSpace) {
    view->sizeDelta = {450, 100};  // the first and last pages cannot be centred
    scroll->ScrollToChild(content->GetChild(0), false);
    EXPECT_FLOAT_EQ(x(), 0);
    scroll->ScrollToChild(content->GetChild(4), false);
    EXPECT_FLOAT_EQ(x(), -1050);
}

}  // namespace
}  // namespace lumora
