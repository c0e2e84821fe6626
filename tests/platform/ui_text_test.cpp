#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/EngineContext.h"
#include "platform/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Text.h"

namespace lumora {
namespace {

TEST(UiText, DefaultMetricsCountGlyphsNotBytes) {
    EXPECT_NEAR(Text::MeasureWidth("abcd", 100), 4 * 55.f, 1e-3f);
    // The literal is split because a hex escape takes every hex digit after it, and the "a" would
    // become part of \xA1.
    EXPECT_NEAR(Text::MeasureWidth("\xC5\xA1" "a", 100), 2 * 55.f, 1e-3f);  // two-byte letter
    EXPECT_EQ(Text::MeasureWidth("", 100), 0);
}

TEST(UiText, BestFitNeverOverflowsItsRectangle) {
    struct Case {
        const char* name;
        std::string text;
        Vec2 box;
        float fontSize, minFontSize;
        bool wrap;
        float expected;  // < 0: only check that it fits
    };
    const Case cases[] = {
        {"fits as it is", "abc", {400, 100}, 48, 12, false, 48},
        {"too wide", "abcdefghij", {100, 100}, 48, 12, false, -1},
        {"too tall", "ab", {400, 30}, 48, 12, false, -1},
        {"two lines", "abc\nabc", {400, 100}, 48, 12, false, -1},
        {"stops at the minimum", "a very long line of text indeed", {50, 100}, 48, 12, false, 12},
        {"wrapping keeps the size", "one two three four", {300, 300}, 48, 12, true, 48},
        {"wrapped and too tall", "one two three four", {300, 100}, 48, 12, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Text t;
        t.text = c.text;
        t.fontSize = c.fontSize;
        t.minFontSize = c.minFontSize;
        t.wrap = c.wrap;
        float size = t.FittedFontSize(c.box);
        // The minimum wins over the fit: 31 glyphs at size 12 are about 205 wide, far over the box
        // of 50, yet 12 is expected. Cases with a known size therefore skip the checks below.
        if (c.expected >= 0) {
            EXPECT_FLOAT_EQ(size, c.expected);
            continue;
        }
        EXPECT_LT(size, c.fontSize);
        EXPECT_GE(size, c.minFontSize);
        auto lines = t.Lines(size, c.box.x);
        for (auto& l : lines) EXPECT_LE(Text::MeasureWidth(l, size), c.box.x) << l;
        // The first line is one size high and each further line adds kLineSpacing sizes.
        EXPECT_LE(size * (1 + (lines.size() - 1) * Text::kLineSpacing), c.box.y);
        // Largest that fits: one size up would overflow (metrics are linear here).
        auto bigger = t.Lines(size + 1, c.box.x);
        float widest = 0;
        for (auto& l : bigger) widest = std::max(widest, Text::MeasureWidth(l, size + 1));
        EXPECT_TRUE(widest > c.box.x || (size + 1) * (1 + (bigger.size() - 1) * Text::kLineSpacing) > c.box.y);
    }
    // fontSize keeps its default here, which the 48 below relies on.
    Text off;
    off.text = "abcdefghij";
    off.bestFit = false;
    EXPECT_FLOAT_EQ(off.FittedFontSize({10, 10}), 48);
}

TEST(UiText, InstalledMeasurerDrivesTheFit) {
    Text::SetMeasurer([](const std::string& s, float size, bool) { return s.size() * size; });
    Text t;
    t.text = "abcd";
    t.fontSize = 100;
    // Four glyphs, each as wide as the size, fill 200 at size 50; the height of 500 sets no limit.
    EXPECT_FLOAT_EQ(t.FittedFontSize({200, 500}), 50);
    Text::SetMeasurer(nullptr);  // back to the estimate
    EXPECT_NEAR(Text::MeasureWidth("abcd", 100), 220, 1e-3f);
}

// Larger text: a roomy text grows by the scale, a tight one still fits its rectangle, and one that
// does not fit by choice keeps its size.
TEST(UiText, ScaleGrowsTextOnlyAsFarAsItsRectangleHolds) {
    EngineContext engine;  // the scale is the context's
    Text roomy, tight, fixed;
    roomy.text = tight.text = fixed.text = "abcd";
    roomy.fontSize = tight.fontSize = fixed.fontSize = 40;
    fixed.bestFit = false;
    const Vec2 roomyBox{400, 200}, tightBox{4 * 0.55f * 44, 200};
    EXPECT_FLOAT_EQ(roomy.FittedFontSize(roomyBox), 40);
    EXPECT_FLOAT_EQ(tight.FittedFontSize(tightBox), 40);  // a fit made before the change is not kept
    Text::SetScale(1.25f);
    EXPECT_FLOAT_EQ(Text::scale(), 1.25f);
    EXPECT_FLOAT_EQ(roomy.FittedFontSize(roomyBox), 50);
    const float grown = tight.FittedFontSize(tightBox);
    EXPECT_GT(grown, 40);
    EXPECT_LE(Text::MeasureWidth(tight.text, grown), tightBox.x);
    EXPECT_FLOAT_EQ(fixed.FittedFontSize({10, 10}), 40);
    Text::SetScale(0);  // refused: nonsense leaves the scale as it was
    EXPECT_FLOAT_EQ(Text::scale(), 1.25f);
    Text::SetScale(1);
    EXPECT_FLOAT_EQ(roomy.FittedFontSize(roomyBox), 40);
}

TEST(UiText, DrawsFittedWrappedTextWithGroupAlpha) {
    SceneObject label("Label");
    label.sizeDelta = {200, 300};
    label.localScale = {2, 2};
    auto* t = label.AddComponent<Text>();
    t->text = "one two three";
    t->fontSize = 40;
    t->wrap = true;
    t->color = Color{1, 0, 0, 0.5f};
    t->alignment = Text::Align::Left;
    DrawList list;
    // The group alpha multiplies the colour's own: 0.5 * 0.5 gives 0.25.
    t->Draw(list, 0.5f, Rect{});
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& c = list.commands[0];
    EXPECT_EQ(c.kind, DrawCommand::Kind::Text);
    EXPECT_EQ(c.text, "one two\nthree");  // 13 glyphs at 22 each would not fit in 200
    EXPECT_FLOAT_EQ(c.fontSize, 80);      // drawn at the object's scale
    EXPECT_FLOAT_EQ(c.color.a, 0.25f);
    EXPECT_EQ(c.alignH, 0);
    // Half of 200 by 300 is 100 by 150, doubled by the scale. Wrapping still uses the unscaled
    // width of 200.
    EXPECT_EQ(c.corners[0], (Vec2{-200, -300}));
    EXPECT_EQ(c.corners[2], (Vec2{200, 300}));

    t->text.clear();
    list.Clear();
    t->Draw(list, 1, Rect{});
    EXPECT_TRUE(list.commands.empty());
}

}  // namespace
}  // namespace lumora
