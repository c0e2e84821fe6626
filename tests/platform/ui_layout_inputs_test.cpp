#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "UiSceneTest.h"

namespace lumora {
namespace {

// The frame's layout pass lays out only when something it reads moved since it last ran: each
// kind of change below must reach the children, just as a full rebuild would place them.
class LayoutInputsTest : public testing::UiSceneTest {
protected:
    SceneObject* holder = nullptr;  // the group's parent
    SceneObject* row = nullptr;     // a row stretched over the holder
    HorizontalLayoutGroup* group = nullptr;
    SceneObject* kids[3] = {};
    LayoutElement* element = nullptr;  // on the first child
    LayoutElement* spare = nullptr;    // on the last, switched off
    Text* label = nullptr;             // the second child's, its width fitted to the text

    void SetUp() override {
        UiSceneTest::SetUp();
        Build();
    }
    // A fresh row; the last one is switched off, so the pass no longer reads it.
    void Build() {
        if (holder) holder->SetActive(false);
        holder = canvas->AddChild("Holder");
        holder->sizeDelta = {600, 200};
        row = holder->AddChild("Row");
        row->StretchToParent();
        group = row->AddComponent<HorizontalLayoutGroup>();
        group->childAlignment = LayoutGroup::Alignment::MiddleLeft;
        group->childControlWidth = true;
        group->spacing = 10;
        for (int i = 0; i < 3; ++i) {
            kids[i] = row->AddChild("Kid" + std::to_string(i));
            kids[i]->sizeDelta = {100, 50};
        }
        element = kids[0]->AddComponent<LayoutElement>();
        element->preferredWidth = 120;
        spare = kids[2]->AddComponent<LayoutElement>();
        spare->preferredWidth = 250;
        spare->enabled = false;
        label = kids[1]->AddComponent<Text>();
        label->text = "AB";
        kids[1]->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
        UISystem::LayoutPass();
    }
    std::vector<Vec2> Placed() const {
        std::vector<Vec2> out;
        for (auto* k : kids) out.push_back(k->CanvasPosition()), out.push_back(k->RectSize());
        return out;
    }
};

TEST_F(LayoutInputsTest, EveryInputThatMovesTheChildrenIsSeen) {
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a child's size", [this] { kids[2]->sizeDelta.x = 300; }},
        {"a layout element's width", [this] { element->preferredWidth = 200; }},
        {"a layout element switched on", [this] { spare->enabled = true; }},
        {"a child taken out of the row", [this] { element->ignoreLayout = true; }},
        {"a text", [this] { label->text = "ABCDEFGHIJ"; }},
        {"a text's size", [this] { label->fontSize *= 2; }},
        {"the group's spacing", [this] { group->spacing = 40; }},
        {"the group's alignment", [this] { group->childAlignment = LayoutGroup::Alignment::MiddleRight; }},
        {"a child switched off", [this] { kids[0]->SetActive(false); }},
        {"the parent's size", [this] { holder->sizeDelta.x = 300; }},
        {"the group's own anchors", [this] { row->anchorMin.x = 0.5f; }},
        {"a grandparent's size, through a stretched parent",
         [this] {
             holder->anchorMin = {0, 0.5f};
             holder->anchorMax = {1, 0.5f};
             holder->sizeDelta.x = 0;
             UISystem::LayoutPass();
             canvas->sizeDelta.x = -500;
         }},
        {"the parent moved under a narrower one",
         [this] {
             holder->anchorMin = {0, 0.5f};
             holder->anchorMax = {1, 0.5f};
             holder->sizeDelta.x = 0;
             group->childAlignment = LayoutGroup::Alignment::MiddleCenter;  // placed from the middle
             SceneObject* narrow = canvas->AddChild("Narrow");
             narrow->sizeDelta = {300, 300};
             UISystem::LayoutPass();
             holder->SetParent(narrow);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        const std::vector<Vec2> before = Placed();
        c.change();
        UISystem::LayoutPass();
        const std::vector<Vec2> passed = Placed();
        EXPECT_NE(passed, before);  // the change does move something
        UISystem::ForceRebuildLayout(nullptr);
        EXPECT_EQ(passed, Placed());
    }
}

TEST_F(LayoutInputsTest, ANewChildIsPlacedAndAChildMovedByHandIsPutBack) {
    SceneObject* extra = row->AddChild("Extra");
    extra->sizeDelta = {100, 50};
    UISystem::LayoutPass();
    EXPECT_GT(extra->CanvasPosition().x, kids[2]->CanvasPosition().x);
    const Vec2 placed = kids[0]->CanvasPosition();
    kids[0]->anchoredPosition.y += 70;
    UISystem::LayoutPass();
    EXPECT_EQ(kids[0]->CanvasPosition(), placed);
}

}  // namespace
}  // namespace lumora
