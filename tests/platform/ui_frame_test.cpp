#include <gtest/gtest.h>

#include <vector>

#include "platform/SceneObject.h"
#include "platform/ui/CanvasFrame.h"

namespace lumora {
namespace {

// The draw and hit passes compute frames themselves; they must agree with the objects' own
// conversions for any mix of anchors, pivots, scales and rotations.
TEST(UiFrame, MatchesTheObjectsOwnConversions) {
    SceneObject root("Root");
    root.anchorMin = {0, 0};
    root.anchorMax = {1, 1};
    root.sizeDelta = {-40, -100};
    root.anchoredPosition = {10, -20};
    SceneObject* a = root.AddChild("A");
    a->pivot = {0, 1};
    a->anchorMin = {0.2f, 0.1f};
    a->anchorMax = {0.6f, 0.9f};
    a->localScale = {1.5f, 0.5f};
    a->localRotation = 30;
    SceneObject* b = a->AddChild("B");
    b->anchoredPosition = {35, -12};
    b->sizeDelta = {80, 40};
    b->localRotation = -75;
    b->pivot = {0.25f, 0.8f};
    SceneObject* c = b->AddChild("C");
    c->StretchToParent();
    c->localScale = {-1, 2};

    for (SceneObject* o : std::vector<SceneObject*>{&root, a, b, c}) {
        SCOPED_TRACE(o->name);
        CanvasFrame f = CanvasFrame::Of(*o);
        Vec2 mine[4], theirs[4];
        f.Corners(mine);
        o->CanvasCorners(theirs);
        // Float rounding over rectangles this large stays well below a tenth of a unit.
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(mine[i].x, theirs[i].x, 0.1f);
            EXPECT_NEAR(mine[i].y, theirs[i].y, 0.1f);
        }
        EXPECT_NEAR(f.size.x, o->RectSize().x, 1e-3f);
        EXPECT_NEAR(f.size.y, o->RectSize().y, 1e-3f);
        EXPECT_NEAR(f.rotation, o->CanvasRotation(), 1e-3f);
        EXPECT_NEAR(f.lossyScale.x, o->LossyScale().x, 1e-5f);
        Vec2 centreLocal{(0.5f - o->pivot.x) * f.size.x, (0.5f - o->pivot.y) * f.size.y};
        Vec2 centre = o->LocalToCanvas(centreLocal);
        EXPECT_NEAR(f.Center().x, centre.x, 0.1f);
        EXPECT_TRUE(f.Contains(centre));
        // Just outside a corner, along the diagonal from the centre.
        Vec2 outside = theirs[2] + (theirs[2] - centre) * 0.01f;
        EXPECT_FALSE(f.Contains(outside));
    }

    SceneObject flat("Flat");
    flat.localScale = {0, 1};  // collapsed: nothing is inside
    EXPECT_FALSE(CanvasFrame::Of(flat).Contains({0, 0}));
}

}  // namespace
}  // namespace lumora
