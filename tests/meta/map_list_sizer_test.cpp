/*
 * Lays out three children with the sizer and measures the result, once along the vertical axis and
 * once along the horizontal. Each pass builds its own 600 by 600 list, runs two frames before
 * measuring, and then destroys the list and runs one more frame. The expectations swap x and y
 * with the axis, so both directions share one set of numbers.
 */
#include <gtest/gtest.h>

#include "services/DynamicContentSize.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class MapListSizerTest : public map_kit::MapTest {};

// Three items of 100 with 20 between and around them: 380 in all, the first at the top (or the
// right end), each a step of 120 further on, stretched across the list.
TEST_F(MapListSizerTest, StacksChildrenEvenlyAlongItsAxis) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        SceneObject* list = SceneManager::PersistentScene()->CreateRoot("List");
        list->sizeDelta = {600, 600};
        for (int i = 0; i < 3; ++i) {
            SceneObject* item = list->AddChild("Item" + std::to_string(i));
            item->sizeDelta = {100, 100};
            // Starting at half scale makes the later check for (1, 1) show that the layout resets
            // the scale.
            item->localScale = {0.5f, 0.5f};
        }
        auto* sizer = list->AddComponent<DynamicContentSize>();
        sizer->isVertical = vertical;
        sizer->itemSpacing = 20;
        sizer->SetSizeAndChildern();
        Frames(2);
        EXPECT_FLOAT_EQ(sizer->itemSize, 100);
        const Vec2 size = list->RectSize();
        EXPECT_FLOAT_EQ(vertical ? size.y : size.x, 380);
        EXPECT_FLOAT_EQ(vertical ? size.x : size.y, 600);
        // Offsets are measured from the list's centre: half of 380 is 190, less the 20 gap and
        // half an item, 50, gives 120; steps of 100 + 20 then lead to 0 and -120.
        const float expected[] = {120, 0, -120};
        for (int i = 0; i < 3; ++i) {
            SceneObject* item = list->GetChild(i);
            const Vec2 p = item->localPosition();
            EXPECT_FLOAT_EQ(vertical ? p.y : p.x, expected[i]) << i;
            EXPECT_FLOAT_EQ(vertical ? p.x : p.y, 0) << i;
            EXPECT_EQ(item->localScale, Vec2(1, 1));
            EXPECT_FLOAT_EQ(vertical ? item->RectSize().x : item->RectSize().y, 600);
        }
        list->Destroy();
        Frames(1);
    }
}

}  // namespace
