/*
 * Checks how layout groups, grids and size fitters turn their settings into child rectangles. The
 * tests build small object trees, set up the components, call UISystem::ForceRebuildLayout and
 * then read localPosition and RectSize back. Settings must be in place before the rebuild, because
 * the results are read straight after it. PreferredSize and ColumnCount are also queried directly,
 * without a rebuild. The row and column cases share one table, and each runs on a fresh parent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace lumora {
namespace {

using Align = LayoutGroup::Alignment;

// A 600 x 200 parent with three children of different sizes.
struct Row {
    SceneObject root{"Root"};
    SceneObject* kids[3];
    Row() {
        // The origin is at the centre with y pointing up, so the parent spans x from -300 to 300
        // and y from 100 down to -100. The expected centres below are worked out from these edges.
        root.sizeDelta = {600, 200};
        const Vec2 sizes[3] = {{100, 50}, {120, 60}, {80, 40}};
        for (int i = 0; i < 3; ++i) {
            kids[i] = root.AddChild("Kid" + std::to_string(i));
            kids[i]->sizeDelta = sizes[i];
        }
    }
};

// The arrays are indexed by the order in which the children were created, not by where the group
// puts them. In the reversed case, entry 2 is therefore the leftmost child.
struct LayoutCase {
    const char* name;
    bool horizontal;
    std::function<void(LayoutGroup&, Row&)> setup;
    Vec2 centres[3];  // child pivots in the parent's space
    Vec2 sizes[3];
};

TEST(UiLayout, GroupPlacesChildren) {
    const LayoutCase cases[] = {
        {"row, upper left, padding and spacing", true,
         [](LayoutGroup& g, Row&) {
             // First child: x = -300 + 10 + 50 = -240 and y = 100 - 20 - 25 = 55. The second adds
             // one gap: -290 + 100 + 5 + 60 = -125.
             g.paddingLeft = 10;
             g.paddingTop = 20;
             g.spacing = 5;
         },
         {{-240, 55}, {-125, 50}, {-20, 60}},
         {{100, 50}, {120, 60}, {80, 40}}},
        {"row, middle centre", true,
         [](LayoutGroup& g, Row&) {
             // The row is centred as a block: 300 of widths plus two gaps of 10 is 320, so it
             // starts at -160 and the first centre is at -110.
             g.childAlignment = Align::MiddleCenter;
             g.spacing = 10;
         },
         {{-110, 0}, {10, 0}, {120, 0}},
         {{100, 50}, {120, 60}, {80, 40}}},
        {"row, lower right, preferred width and expanded height", true,
         [](LayoutGroup& g, Row& r) {
             g.childAlignment = Align::LowerRight;
             g.paddingRight = 10;
             g.paddingBottom = 10;
             // The widths 150 + 120 + 80 = 350 end at the padded right edge, 290, so the row
             // starts at -60. Expanded heights fill 200 - 10 = 190, from 100 down to -90, which
             // centres them at y = 5.
             g.childControlWidth = g.childControlHeight = true;
             g.childForceExpandHeight = true;
             r.kids[0]->AddComponent<LayoutElement>()->preferredWidth = 150;
         },
         {{15, 5}, {150, 5}, {250, 5}},
         {{150, 190}, {120, 190}, {80, 190}}},
        {"row, widths controlled and expanded", true,
         [](LayoutGroup& g, Row&) {
             g.childControlWidth = true;
             // The 300 units left over are split evenly, 100 to each child, rather than making the
             // widths equal: 100 becomes 200, 120 becomes 220 and 80 becomes 180.
             g.childForceExpandWidth = true;
         },
         {{-200, 75}, {10, 70}, {210, 80}},
         {{200, 50}, {220, 60}, {180, 40}}},
        {"row, expanded slots without control", true,
         [](LayoutGroup& g, Row&) { g.childForceExpandWidth = true; },
         {{-250, 75}, {-40, 70}, {160, 80}},
         {{100, 50}, {120, 60}, {80, 40}}},
        {"column, upper centre", false,
         [](LayoutGroup& g, Row&) {
             // For a column this alignment centres the children across the width, while they stack
             // downwards from the top padding: 100 - 5 - 25 = 70 for the first.
             g.childAlignment = Align::UpperCenter;
             g.spacing = 10;
             g.paddingTop = 5;
         },
         {{0, 70}, {0, 5}, {0, -55}},
         {{100, 50}, {120, 60}, {80, 40}}},
        {"row, controlled widths shrink to fit", true,
         [](LayoutGroup& g, Row& r) {
             g.childControlWidth = true;
             // Together they ask for 900 in a parent of 600, so each is cut to 200.
             for (auto* k : r.kids) k->AddComponent<LayoutElement>()->preferredWidth = 300;
         },
         {{-200, 75}, {0, 70}, {200, 80}},
         {{200, 50}, {200, 60}, {200, 40}}},
        {"row, overflowing children start at the padding", true,
         [](LayoutGroup& g, Row& r) {
             // The alignment still applies vertically, giving y = 0. Horizontally, 900 units do
             // not fit into 590, so the row starts at -290 instead of being centred and runs out
             // on the right.
             g.childAlignment = Align::MiddleCenter;
             g.paddingLeft = 10;
             for (auto* k : r.kids) k->sizeDelta.x = 300;
         },
         {{-140, 0}, {160, 0}, {460, 0}},
         {{300, 50}, {300, 60}, {300, 40}}},
        {"row, reversed, inactive child skipped", true,
         [](LayoutGroup& g, Row& r) {
             g.reverseArrangement = true;
             // The third child now comes first at -300 + 40 = -260, then the first at -220 + 50 =
             // -170. The inactive one takes no slot and keeps its position.
             r.kids[1]->SetActive(false);
         },
         {{-170, 75}, {0, 0}, {-260, 80}},
         {{100, 50}, {120, 60}, {80, 40}}},
        {"row, child ignoring layout", true,
         [](LayoutGroup&, Row& r) { r.kids[0]->AddComponent<LayoutElement>()->ignoreLayout = true; },
         {{0, 0}, {-240, 70}, {-140, 80}},
         {{100, 50}, {120, 60}, {80, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Setups add components and resize children, so a shared parent would carry one case's
        // changes into the next.
        Row row;
        // The two branches have different pointer types, so one is cast to the common base to give
        // the conditional a single type.
        LayoutGroup* g = c.horizontal ? static_cast<LayoutGroup*>(row.root.AddComponent<HorizontalLayoutGroup>())
                                      : row.root.AddComponent<VerticalLayoutGroup>();
        c.setup(*g, row);
        UISystem::ForceRebuildLayout(&row.root);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            Vec2 p = row.kids[i]->localPosition();
            Vec2 s = row.kids[i]->RectSize();
            EXPECT_NEAR(p.x, c.centres[i].x, 1e-3f);
            EXPECT_NEAR(p.y, c.centres[i].y, 1e-3f);
            EXPECT_NEAR(s.x, c.sizes[i].x, 1e-3f);
            EXPECT_NEAR(s.y, c.sizes[i].y, 1e-3f);
        }
    }
}

TEST(UiLayout, PreferredSizeSumsChildrenPaddingAndSpacing) {
    Row row;
    auto* h = row.root.AddComponent<HorizontalLayoutGroup>();
    h->paddingLeft = h->paddingRight = 10;
    h->paddingTop = 4;
    h->spacing = 5;
    // Widths add up along the row with two gaps of 5, but only the tallest child, 60, counts for
    // the height.
    EXPECT_EQ(h->PreferredSize(), (Vec2{20 + 300 + 10, 4 + 60}));
    h->childControlWidth = true;
    row.kids[2]->AddComponent<LayoutElement>()->preferredWidth = 200;
    // With controlled widths, the preferred 200 replaces the child's own 80. Children without a
    // LayoutElement still count with their own size.
    EXPECT_EQ(h->PreferredSize().x, 20 + 100 + 120 + 200 + 10);

    SceneObject empty("Empty");
    auto* v = empty.AddComponent<VerticalLayoutGroup>();
    v->paddingTop = 7;
    EXPECT_EQ(v->PreferredSize(), (Vec2{0, 7}));
}

TEST(UiLayout, ContentSizeFitterTakesPreferredSize) {
    SceneObject list("List");
    list.sizeDelta = {400, 10};
    auto* v = list.AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->paddingTop = v->paddingBottom = 5;
    for (float h : {50.f, 60.f, 40.f}) list.AddChild("Row")->sizeDelta = {400, h};
    auto* fit = list.AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Vec2 pivotBefore = list.localPosition();
    UISystem::ForceRebuildLayout(&list);
    // Padding of 5 at both ends, 150 of rows and two gaps of 10 make 180. The width stays at 400
    // because only the vertical fit is set.
    EXPECT_EQ(list.RectSize(), (Vec2{400, 5 + 150 + 20 + 5}));
    EXPECT_EQ(list.localPosition(), pivotBefore);  // grows around its pivot
    // The top edge is now at 180 / 2 = 90, so the row was placed using the fitted height, not the
    // initial 10.
    EXPECT_NEAR(list.GetChild(0)->localPosition().y, 90 - 5 - 25, 1e-3f);  // first row at the top

    // A stretched object is sized through its size offset.
    SceneObject parent("Parent");
    parent.sizeDelta = {500, 500};
    SceneObject* label = parent.AddChild("Label");
    label->anchorMin = {0, 0};
    // The anchors span the parent's width of 500, so sizeDelta.x is a difference from 500, not the
    // width itself. A fitter that stored the text width there would make the label 500 units too
    // wide.
    label->anchorMax = {1, 0};
    auto* text = label->AddComponent<Text>();
    text->text = "abcd";
    text->fontSize = 40;
    auto* labelFit = label->AddComponent<ContentSizeFitter>();
    labelFit->horizontalFit = labelFit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UISystem::ForceRebuildLayout(&parent);
    EXPECT_NEAR(label->RectSize().x, Text::MeasureWidth("abcd", 40), 1e-3f);
    EXPECT_NEAR(label->RectSize().y, 40, 1e-3f);

    // Wrapped text keeps its width and grows in height by its lines.
    SceneObject* message = parent.AddChild("Message");
    message->sizeDelta = {200, 10};
    auto* body = message->AddComponent<Text>();
    body->text = "one two three";  // 22 per glyph at 40: "one two" and "three"
    body->fontSize = 40;
    body->wrap = true;
    message->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UISystem::ForceRebuildLayout(&parent);
    EXPECT_NEAR(message->RectSize().x, 200, 1e-3f);
    // All three words need 13 * 22 = 286 units, more than 200, while "one two" needs 154. That
    // gives two lines: one font size plus one line step.
    EXPECT_NEAR(message->RectSize().y, 40 * (1 + Text::kLineSpacing), 1e-3f);
}

TEST(UiLayout, FittersSizeChildrenBeforeParents) {
    SceneObject list("List");
    list.AddComponent<VerticalLayoutGroup>();
    list.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    SceneObject* label = list.AddChild("Label");
    label->sizeDelta = {300, 10};
    label->AddComponent<Text>()->fontSize = 50;
    label->GetComponent<Text>()->text = "grows";
    label->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    UISystem::ForceRebuildLayout(&list);  // one pass is enough
    EXPECT_NEAR(label->RectSize().y, 50, 1e-3f);
    // Had the list been fitted first, it would have taken the label's old height of 10.
    EXPECT_NEAR(list.RectSize().y, 50, 1e-3f);
}

TEST(UiLayout, GridFillsRowsFromTheUpperLeft) {
    SceneObject grid("Grid");
    grid.sizeDelta = {400, 300};
    auto* g = grid.AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 100};
    g->spacing = {10, 10};
    g->paddingLeft = g->paddingTop = 5;
    g->constraintCount = 3;
    for (int i = 0; i < 5; ++i) grid.AddChild("Cell")->sizeDelta = {1, 1};
    UISystem::ForceRebuildLayout(&grid);
    EXPECT_EQ(grid.GetChild(0)->localPosition(), (Vec2{-200 + 55, 150 - 55}));
    // Index 4 with three columns is row 1, column 1: 5 + 110 + 50 = 165 from both the left and the
    // top edge.
    EXPECT_EQ(grid.GetChild(4)->localPosition(), (Vec2{-200 + 165, 150 - 165}));
    EXPECT_EQ(grid.GetChild(4)->RectSize(), (Vec2{100, 100}));
    // Five cells in three columns need two rows, and the partly filled second row counts in full.
    EXPECT_EQ(g->PreferredSize(), (Vec2{5 + 300 + 20, 5 + 200 + 10}));

    g->constraintCount = 0;  // as many columns as fit: (395 + 10) / 110 -> 3
    EXPECT_EQ(g->ColumnCount(), 3);
    grid.sizeDelta.x = 225;  // exactly two cells and the padding
    // The count follows the current width without a rebuild: (220 + 10) / 110 is about 2.09,
    // rounded down to 2.
    EXPECT_EQ(g->ColumnCount(), 2);
    grid.sizeDelta.x = 10;   // never zero columns
    EXPECT_EQ(g->ColumnCount(), 1);
}

}  // namespace
}  // namespace lumora
