// The SVG twin of the painters: shapes and icons land where the raster backends put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/IconPen.h"
#include "platform/render/IconRegistry.h"
#include "platform/render/SvgPainter.h"
#include "support/DrawTestKit.h"

namespace lumora {
namespace {

using testing::Quad;

Sprite Shape(SpriteShape shape, float radius = 0) { return testing::ShapeSprite(shape, radius); }

// Writes the commands as SVG text. The default area is 100 x 100 around the canvas origin, so
// canvas (0, 0) falls on (50, 50) in the picture. The check is an EXPECT because a fatal assertion
// cannot be used in a function that returns a value.
std::string Svg(const std::vector<DrawCommand>& commands, Rect area = {-50, -50, 100, 100}) {
    DrawList list;
    list.commands = commands;
    std::string svg, error;
    EXPECT_TRUE(SvgPainter::Write(list, area, svg, &error)) << error;
    return svg;
}

// Looks for an exact piece of the output, so number format and attribute order matter. A failure
// prints the whole picture.
void Has(const std::string& svg, const std::string& part) {
    EXPECT_NE(svg.find(part), std::string::npos) << "no " << part << " in\n" << svg;
}

TEST(SvgPainter, ShapesSitInTheAreaWithTheCanvasUpsideUp) {
    static Sprite circle = Shape(SpriteShape::Circle);
    // An outlined circle comes out as two discs: the full radius 50 in the secondary colour, then
    // 50 - 5 = 45 in the main colour on top.
    circle.outline = 5;
    circle.secondary = {0, 0, 1, 1};
    // For a ring, the radius argument is the width of the band. A stroke is centred on its path,
    // so the path lies at 50 - 5 = 45 and the band covers 40 to 50.
    static const Sprite ring = Shape(SpriteShape::Ring, 10);
    static const Sprite rounded = Shape(SpriteShape::RoundedRect, 8);
    // A 40 x 20 box whose lower-left corner is the area's centre: 50 units from the left and,
    // y turned downwards, its top edge 30 units from the top.
    const std::string svg =
        Svg({Quad({-50, -50, 100, 100}, {1, 0, 0, 1}, &circle), Quad({-50, -50, 100, 100}, {0, 1, 0, 0.5f}, &ring),
             Quad({0, 0, 40, 20}, {1, 1, 1, 1}, &rounded)});
    Has(svg, "viewBox=\"0 0 100 100\"");
    // Turns y over: canvas y grows upwards and SVG y downwards, so a height y in the area is drawn
    // at 100 - y.
    Has(svg, "<g transform=\"matrix(1 0 0 -1 0 100)\">");
    Has(svg, "<ellipse cx=\"50\" cy=\"50\" rx=\"50\" ry=\"50\" fill=\"#0000ff\"/>");  // the outline colour
    Has(svg, "<ellipse cx=\"50\" cy=\"50\" rx=\"45\" ry=\"45\" fill=\"#ff0000\"/>");
    // The ring's band grows inwards from the edge, half transparent.
    Has(svg, "rx=\"45\" ry=\"45\" fill=\"none\" stroke-width=\"10\" stroke=\"#00ff00\" stroke-opacity=\"0.5\"");
    // Moves the group's origin to the box's lower-left corner; inside the group y grows upwards,
    // so the rectangle itself starts at 0, 0.
    Has(svg, "<g transform=\"matrix(1 0 0 -1 50 50)\">");
    Has(svg, "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" rx=\"8\" fill=\"#ffffff\"/>");
}

TEST(SvgPainter, IconsAreDrawnByTheirRegisteredPainterInTheLargestSquare) {
    // The painter works in a unit square with y upwards, and the pen scales it to the icon's
    // square, here 50 wide.
    IconRegistry::Register("svg_test_icon", [](IconPen& pen) {
        pen.Disc(0.5f, 0.5f, 0.5f, pen.main());
        // The quarter height becomes 0.25 x 50 = 12.5. The detail colour, derived from the main
        // one, comes out at about 0.55 of it: ff turns into 8c.
        pen.Box(0, 0, 1, 0.25f, pen.detail());
        pen.Band(0.5f, 0.5f, 0.5f, 0.1f, 0, 270, pen.main());
        pen.Lines({{0, 0}, {1, 1}}, 0.1f, pen.main());
        pen.Star(0.5f, 0.5f, 0.5f, 0.2f, pen.main());
    });
    static Sprite icon = Shape(SpriteShape::Icon);
    icon.text = "svg_test_icon";
    static Sprite unknown = Shape(SpriteShape::Icon);
    unknown.text = "no_such_icon";
    // A 100 x 50 rectangle: the icon's square is 50 wide, 25 in from the left.
    const std::string svg = Svg({Quad({-50, -25, 100, 50}, {1, 0, 0, 1}, &icon)});
    Has(svg, "<circle cx=\"50\" cy=\"25\" r=\"25\" fill=\"#ff0000\"/>");
    // No secondary colour: the detail is the main one darkened.
    Has(svg, "<rect x=\"25\" y=\"0\" width=\"50\" height=\"12.5\" fill=\"#8c0000\"/>");
    // The band runs counter-clockwise from the right, (75, 25), through 270 degrees to (50, 0).
    // The inner edge goes back at radius 25 - 5 = 20. The large-arc flag is 1 because the sweep is
    // over 180 degrees.
    Has(svg, "<path d=\"M75,25 A25,25 0 1 1 50,0 L50,5 A20,20 0 1 0 70,25 Z\"");
    Has(svg, "<polyline points=\"25,0 75,50\" fill=\"none\" stroke-width=\"5\"");
    // The star's centre is (50, 25), and its outer radius of 25 straight up gives (50, 50).
    Has(svg, "<polygon points=\"50,50 ");  // the star's first point straight up
    IconRegistry::Clear();
    // An icon name with no painter is still drawn, as a plain disc of radius 47 in the 100-unit
    // square.
    Has(Svg({Quad({-50, -50, 100, 100}, {1, 0, 0, 1}, &unknown)}), "<circle cx=\"50\" cy=\"50\" r=\"47\"");
}

TEST(SvgPainter, RefusesWhatItCannotDrawTrueAndSaysWhat) {
    static const Sprite rect = Shape(SpriteShape::Rect);
    static Sprite glyph = Shape(SpriteShape::Glyph);
    glyph.name = "glyph_a";
    static Sprite gradient = Shape(SpriteShape::Rect);
    gradient.name = "backdrop";
    gradient.gradient = true;
    DrawCommand text = Quad({0, 0, 10, 10}, {1, 1, 1, 1}, nullptr);
    text.kind = DrawCommand::Kind::Text;
    text.text = "Lumora";
    // Copies the text command and changes only its kind, so the different message must come from
    // the kind.
    DrawCommand line = text;
    line.kind = DrawCommand::Kind::Line;
    DrawCommand half = Quad({0, 0, 10, 10}, {1, 1, 1, 1}, &rect);
    // Only half of the sprite would be shown, which is refused even for a plain rectangle.
    half.fillAmount = 0.5f;
    DrawCommand clipped = Quad({0, 0, 10, 10}, {1, 1, 1, 1}, &rect);
    // The clip covers a quarter of the 10 x 10 rectangle, so drawing it whole would be wrong.
    clipped.clip = {0, 0, 5, 5};
    struct Case {
        DrawCommand command;
        std::string says;
    };
    // Each text is the part of the message that names the offending item. Sprites that were given
    // no name here appear as "test".
    const std::vector<Case> cases = {
        {text, "the text \"Lumora\""},
        {line, "lines or particles"},
        {half, "part of the sprite \"test\""},
        {clipped, "the sprite \"test\" under a clip"},
        {Quad({0, 0, 10, 10}, {1, 1, 1, 1}, &gradient), "the gradient of the sprite \"backdrop\""},
        {Quad({0, 0, 10, 10}, {1, 1, 1, 1}, &glyph), "the glyph sprite \"glyph_a\""},
    };
    for (const Case& c : cases) {
        DrawList list;
        // Each command is written alone, so the refusal and its message can only be about that
        // one.
        list.commands = {c.command};
        std::string svg, error;
        EXPECT_FALSE(SvgPainter::Write(list, {0, 0, 10, 10}, svg, &error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("as SVG"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace lumora
