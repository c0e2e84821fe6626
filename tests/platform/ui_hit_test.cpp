#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "UiSceneTest.h"

namespace lumora {
namespace {

using testing::UiSceneTest;

std::vector<std::string> Names(const std::vector<SceneObject*>& hits) {
    std::vector<std::string> out;
    for (auto* h : hits) out.push_back(h->name);
    return out;
}

using UiHitTest = UiSceneTest;

TEST_F(UiHitTest, ReturnsEveryTargetUnderThePointTopFirst) {
    SceneObject* a = Box(canvas, "A", {0, 0}, {200, 200});
    Box(a, "AChild", {0, 0}, {50, 50});
    Box(canvas, "B", {80, 0}, {200, 200});
    SceneObject* label = canvas->AddChild("Label");  // text is not a raycast target by default
    label->sizeDelta = {400, 400};
    label->AddComponent<Text>()->text = "hello";
    SceneObject* hidden = Box(canvas, "Hidden", {0, 0}, {400, 400});
    hidden->SetActive(false);
    SceneObject* ghost = Box(canvas, "Ghost", {0, 0}, {400, 400});
    ghost->GetComponent<Image>()->raycastTarget = false;

    EXPECT_EQ(Names(UISystem::HitTest({0, 0})), (std::vector<std::string>{"B", "AChild", "A"}));
    EXPECT_EQ(Names(UISystem::HitTest({-90, 0})), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(UISystem::HitTest({300, 300}).empty());
    // Edges belong to the rectangle; the screen variant maps pixels first.
    EXPECT_EQ(Names(UISystem::HitTest({180, 100})), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Names(UISystem::HitTestScreen(Camera::CanvasToScreen({-90, 0}))), (std::vector<std::string>{"A"}));
}

TEST_F(UiHitTest, FollowsScaleAndRotation) {
    SceneObject* holder = canvas->AddChild("Holder");
    holder->localScale = {2, 2};
    Box(holder, "Scaled", {0, 0}, {100, 100});  // 200 x 200 on the canvas
    EXPECT_EQ(Names(UISystem::HitTest({90, 90})), (std::vector<std::string>{"Scaled"}));
    SceneObject* bar = Box(canvas, "Bar", {0, 500}, {400, 20});
    bar->localRotation = 90;  // now 20 wide and 400 tall
    EXPECT_EQ(Names(UISystem::HitTest({0, 680})), (std::vector<std::string>{"Bar"}));
    EXPECT_TRUE(UISystem::HitTest({150, 500}).empty());
}

TEST_F(UiHitTest, MasksAndGroupsLimitHits) {
    SceneObject* view = Box(canvas, "View", {0, 0}, {100, 100});
    view->AddComponent<RectMask>();
    Box(view, "Inside", {0, 0}, {400, 400});
    // Only the part of the child within the mask takes the pointer.
    EXPECT_EQ(Names(UISystem::HitTest({0, 0})), (std::vector<std::string>{"Inside", "View"}));
    EXPECT_TRUE(UISystem::HitTest({150, 0}).empty());

    SceneObject* panel = Box(canvas, "Panel", {0, -500}, {300, 300});
    Box(panel, "PanelChild", {0, 0}, {100, 100});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->interactable = false;  // still hit: it only stops buttons
    EXPECT_EQ(Names(UISystem::HitTest({0, -500})), (std::vector<std::string>{"PanelChild", "Panel"}));
    group->blocksRaycasts = false;  // the whole subtree lets the pointer through
    EXPECT_TRUE(UISystem::HitTest({0, -500}).empty());
}

TEST_F(UiHitTest, PersistentSceneIsOnTop) {
    SceneObject* overlay = scene->CreateRoot("Overlay");
    overlay->StretchToParent();
    Box(overlay, "Above", {0, 0}, {100, 100});
    SceneManager::DontDestroyOnLoad(overlay);
    // Created later in the active scene, yet still below the kept overlay.
    SceneObject* late = scene->CreateRoot("Late");
    late->StretchToParent();
    Box(late, "Below", {0, 0}, {100, 100});
    auto names = Names(UISystem::HitTest({0, 0}));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Above");
    EXPECT_EQ(names.back(), "Below");
}

}  // namespace
}  // namespace lumora
