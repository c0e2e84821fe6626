/*
 * Checks how an object's anchors, pivot, offsets, scale and rotation combine into a position and
 * rectangle on the canvas. A table of layouts is run through one loop that builds a root or a
 * parent with a child, then compares size, pivot position and corners with values worked out by
 * hand. Two further tests cover the conversions in both directions and moving an object between
 * parents. The objects are built directly, with no scene or frame, so the results have to be
 * computed on request from the current fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/SceneObject.h"

namespace lumora {
namespace {

// Compares with a small tolerance, because the chained float arithmetic need not land exactly on
// the expected value.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what << " x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what << " y";
}

// One layout and its expected result. The size is in the object's own units before scaling, while
// the position, which is that of the pivot, and the corners are in canvas units.
struct RectCase {
    const char* name;
    std::function<void(SceneObject& parent)> parent;  // nullptr: a root on the canvas
    std::function<void(SceneObject& o)> setup;
    Vec2 size, canvasPos, lowerLeft, upperRight;
};

TEST(Transform, RectanglesFromAnchorsPivotsAndScale) {
    const RectCase cases[] = {
        {"centred root", nullptr,
         [](SceneObject& o) {
             // With the default pivot in the centre, the corners lie half the size away: 10 - 50 =
             // -40 and 20 - 25 = -5.
             o.anchoredPosition = {10, 20};
             o.sizeDelta = {100, 50};
         },
         {100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"stretched root with margins", nullptr,
         [](SceneObject& o) {
             o.anchorMin = {0, 0};
             o.anchorMax = {1, 1};
             // Between spread anchors, sizeDelta is added to the span: 1080 - 100 = 980 wide and
             // 1920 - 200 = 1720 high.
             o.sizeDelta = {-100, -200};
         },
         {980, 1720}, {0, 0}, {-490, -860}, {490, 860}},
        {"top-left corner, pivot top-left", nullptr,
         [](SceneObject& o) {
             o.anchorMin = o.anchorMax = {0, 1};
             o.pivot = {0, 1};
             // The canvas corner is at (-540, 960), so the pivot lands on (-520, 930), and the
             // rectangle runs right and down from there.
             o.anchoredPosition = {20, -30};
             o.sizeDelta = {200, 100};
         },
         {200, 100}, {-520, 930}, {-520, 830}, {-320, 930}},
        {"top-right of a scaled parent with a lower-left pivot",
         [](SceneObject& p) {
             p.anchoredPosition = {100, 0};
             p.sizeDelta = {400, 200};
             p.pivot = {0, 0};
             p.localScale = {2, 2};
         },
         [](SceneObject& o) {
             o.anchorMin = o.anchorMax = {1, 1};
             // The parent's top-right is (400, 200) from its pivot. Less 10 each way that is (390,
             // 190), doubled (780, 380), and moved by the parent's 100 it becomes (880, 380). The
             // half size of 10 doubles too, which gives corners 20 away.
             o.anchoredPosition = {-10, -10};
             o.sizeDelta = {20, 20};
         },
         {20, 20}, {880, 380}, {860, 360}, {900, 400}},
        {"horizontal stretch in a parent",
         [](SceneObject& p) { p.sizeDelta = {300, 100}; },
         [](SceneObject& o) {
             o.anchorMin = {0, 0.5f};
             o.anchorMax = {1, 0.5f};
             // The anchors differ in x only, so the width is 300 - 20 = 280 while the height is
             // simply 50.
             o.sizeDelta = {-20, 50};
             o.pivot = {0, 0.5f};
         },
         // With the pivot at the left, the whole shrink comes off the right edge.
         {280, 50}, {-150, 0}, {-150, -25}, {130, 25}},
    };
    for (const RectCase& c : cases) {
        auto root = std::make_unique<SceneObject>("Root");
        // A plain pointer into the tree that root owns; it stays valid until the end of this pass.
        SceneObject* o = root.get();
        if (c.parent) {
            c.parent(*root);
            o = root->AddChild("Child");
        }
        c.setup(*o);
        ExpectNear(o->RectSize(), c.size, std::string(c.name) + " size");
        ExpectNear(o->CanvasPosition(), c.canvasPos, std::string(c.name) + " position");
        // Corner 0 is the lower left and corner 2 the upper right. These two settle a rectangle
        // that is not rotated.
        Vec2 corners[4];
        o->CanvasCorners(corners);
        ExpectNear(corners[0], c.lowerLeft, std::string(c.name) + " lower-left");
        ExpectNear(corners[2], c.upperRight, std::string(c.name) + " upper-right");
        // Offsets describe the same rectangle: setting them back changes nothing.
        const Vec2 mn = o->offsetMin(), mx = o->offsetMax();
        o->SetOffsets(mn, mx);
        ExpectNear(o->RectSize(), c.size, std::string(c.name) + " size after SetOffsets");
        ExpectNear(o->CanvasPosition(), c.canvasPos, std::string(c.name) + " position after SetOffsets");
    }
}

TEST(Transform, RotationScaleAndRoundTrips) {
    SceneObject root("Root");
    root.localRotation = 90;
    root.localScale = {2, 3};
    root.anchoredPosition = {50, 50};
    SceneObject* child = root.AddChild("Child");
    child->anchoredPosition = {100, 0};
    // (100, 0) scaled by (2, 3) is (200, 0), turned a quarter counter-clockwise is (0, 200).
    ExpectNear(child->CanvasPosition(), {50, 250}, "rotated child");
    EXPECT_FLOAT_EQ(child->CanvasRotation(), 90);
    ExpectNear(child->LossyScale(), {2, 3}, "lossy scale");
    // One world unit is 192 canvas units, so the height of 250 becomes about 1.302.
    ExpectNear(child->WorldPosition(), Vec2{50, 250} / 192.f, "world position");

    const Vec2 target{-123, 456};
    // The parent is turned and unevenly scaled, so the setter has to undo both to find the local
    // position that lands on the target.
    child->SetCanvasPosition(target);
    ExpectNear(child->CanvasPosition(), target, "SetCanvasPosition");
    ExpectNear(root.CanvasToLocal(root.LocalToCanvas({7, -9})), {7, -9}, "local round trip");
    child->SetWorldPosition({1, -2});
    ExpectNear(child->WorldPosition(), {1, -2}, "SetWorldPosition");

    // A collapsed object maps every point onto its pivot instead of dividing by zero.
    root.localScale = {0, 0};
    const Vec2 local = root.CanvasToLocal({10, 10});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
}

TEST(Transform, ReparentingKeepsLocalFieldsOrCanvasPositionOnRequest) {
    SceneObject root("Root");
    root.sizeDelta = {1000, 1000};
    SceneObject* a = root.AddChild("A");
    a->anchoredPosition = {100, 0};
    SceneObject* b = root.AddChild("B");
    b->anchoredPosition = {-200, 0};
    b->localScale = {2, 2};
    SceneObject* item = a->AddChild("Item");
    item->anchoredPosition = {10, 10};
    // By default the local (10, 10) stays and its meaning changes: under B, at -200 with scale 2,
    // it lands on -200 + 20 = -180 and 20.
    item->SetParent(b);
    ExpectNear(item->anchoredPosition, {10, 10}, "local fields kept");
    ExpectNear(item->CanvasPosition(), {-180, 20}, "moved with its new parent");
    // With true the canvas position stays and the local one is recomputed: under A, at (100, 0),
    // it has to become (-280, 20).
    item->SetParent(a, true);
    ExpectNear(item->CanvasPosition(), {-180, 20}, "canvas position kept");
    EXPECT_EQ(item->parent(), a);
}

}  // namespace
}  // namespace lumora
