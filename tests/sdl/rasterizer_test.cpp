/*
 * Renders small draw lists into memory images and probes chosen pixels, so that shapes, fills,
 * clipping, text and icons can be checked by colour and position. The Rasterizer fixture loads the
 * font before its tests, and Render turns a list of commands into an image over a known
 * background. Commands hold their sprites by pointer, so a sprite must live until the rendering is
 * done; the tests keep theirs static. The PNG test needs neither font nor renderer and checks only
 * the file format's round trip and its failures.
 */
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/render/Sprite.h"
#include "platform/render/IconPen.h"
#include "platform/render/IconRegistry.h"
#include "platform/sdl/SdlRasterizer.h"
#include "platform/sdl/TextRenderer.h"

using namespace lumora;
using namespace sdltest;

namespace {

const Color kBg{0, 0, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// The third and fourth numbers are width and height, so this spans x -540 to 540 and y -960 to 960
// around an origin at the centre.
const Rect kWhole{-540, -960, 1080, 1920};
const Rect kSquare{-500, -500, 1000, 1000};

Sprite Shape(SpriteShape shape, float radius = 0) { return ShapeSprite(shape, radius); }

// A failed rendering is recorded with EXPECT_TRUE and the image is returned all the same, so the
// caller still goes on to its probes.
PixelImage Render(const std::vector<DrawCommand>& commands, int w = 108, int h = 192) {
    DrawList list;
    list.clearColor = kBg;
    list.commands = commands;
    PixelImage img;
    std::string error;
    EXPECT_TRUE(SdlRasterizer::Render(list, w, h, img, &error)) << error;
    return img;
}

std::string FontPath() {
    const char* dir = std::getenv("LUMORA_CONTENT");
    // An unset and an empty LUMORA_CONTENT both fall back to the folder compiled in. The null test
    // has to come first, since *dir reads through the pointer.
    return std::string(dir && *dir ? dir : LUMORA_CONTENT_DIR) + "/Font.ttf";
}

class Rasterizer : public ::testing::Test {
protected:
    // gtest calls this once before the first test of the suite, so the tests share one loading of
    // the font.
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(TextRenderer::LoadFont(FontPath(), &error)) << error;
    }
};

// Pixel coordinates below are for the 108 x 192 image: x = 54 + canvas.x / 10, y = 96 - canvas.y / 10.
TEST_F(Rasterizer, ShapesFillsAndClipsLandOnTheRightPixels) {
    static const Sprite rect = Shape(SpriteShape::Rect);
    static const Sprite circle = Shape(SpriteShape::Circle);
    static const Sprite rounded = Shape(SpriteShape::RoundedRect, 400);
    static const Sprite ring = Shape(SpriteShape::Ring, 100);
    static Sprite outlined = Shape(SpriteShape::Rect);
    outlined.outline = 100;
    outlined.secondary = kGreen;

    // Method 0 fills horizontally, 1 vertically and 2 radially. rect is static, so the lambda can
    // use its address without capturing it, and the pointer stays good after the lambda returns.
    auto filled = [](int method, float amount) {
        DrawCommand c = Quad(kWhole, kRed, &rect);
        c.fillMethod = method;
        c.fillAmount = amount;
        return c;
    };
    DrawCommand clipped = Quad(kWhole, kRed);
    // Width 540 from x = -540 ends at 0, so the clip keeps the left half, pixels 0 to 54: the
    // probe at 20 is red and the one at 88 shows the background.
    clipped.clip = {-540, -960, 540, 1920};

    struct Probe {
        int x, y;
        Color expect;
    };
    struct Case {
        const char* what;
        DrawCommand command;
        std::vector<Probe> probes;
    };
    // Some probes worked out: a vertical fill of 0.25 colours the bottom 48 of 192 rows, from 144
    // down, so row 180 is red and row 120 is not. The circle has radius 50 round (54, 96); (6, 96)
    // is 48 away and inside, (6, 47) about 69 away and outside. A corner radius of 400 units is 40
    // pixels, centred at (44, 86) for the upper left corner, and (5, 47) is about 55 from there.
    // The outline is 10 pixels wide from the left edge at 4, so 9 falls in it.
    const std::vector<Case> cases = {
        {"canvas y points up", Quad({-540, 0, 540, 960}, kRed), {{27, 48, kRed}, {81, 48, kBg}, {27, 144, kBg}}},
        {"horizontal fill from the left", filled(0, 0.5f), {{20, 96, kRed}, {88, 96, kBg}}},
        {"vertical fill from the bottom", filled(1, 0.25f), {{54, 180, kRed}, {54, 120, kBg}}},
        {"radial fill clockwise from the top", filled(2, 0.25f), {{80, 40, kRed}, {28, 40, kBg}, {80, 150, kBg}}},
        {"zero fill draws nothing", filled(0, 0.f), {{54, 96, kBg}}},
        {"clip rectangle", clipped, {{20, 96, kRed}, {88, 96, kBg}}},
        {"circle", Quad(kSquare, kRed, &circle), {{54, 96, kRed}, {6, 47, kBg}, {6, 96, kRed}}},
        {"rounded corners", Quad(kSquare, kRed, &rounded), {{54, 96, kRed}, {5, 47, kBg}, {6, 96, kRed}}},
        {"ring", Quad(kSquare, kRed, &ring), {{54, 96, kBg}, {9, 96, kRed}}},
        {"outline in the second colour", Quad(kSquare, kRed, &outlined), {{9, 96, kGreen}, {54, 96, kRed}}},
    };
    for (const Case& c : cases) {
        PixelImage img = Render({c.command});
        for (const Probe& p : c.probes) {
            Pixel got = At(img, p.x, p.y);
            EXPECT_TRUE(Near(got, p.expect)) << c.what << " at " << p.x << "," << p.y << ": " << got.r << ","
                                             << got.g << "," << got.b;
        }
    }
}

TEST_F(Rasterizer, GradientRunsFromTheImageColourAtTheTopToTheSecondAtTheBottom) {
    static Sprite gradient = Shape(SpriteShape::Rect);
    gradient.gradient = true;
    gradient.secondary = {0, 0, 0, 1};
    PixelImage img = Render({Quad(kWhole, {1, 1, 1, 1}, &gradient)});
    // An even fall from 255 to 0 over 192 rows gives about 248 at row 5, 127 at row 96 and 7 at
    // row 186, so the bounds leave some room on each side.
    EXPECT_GT(At(img, 54, 5).r, 230);
    EXPECT_LT(At(img, 54, 186).r, 25);
    EXPECT_NEAR(At(img, 54, 96).r, 128, 20);
}

TEST_F(Rasterizer, LinesAndParticlesUseTheirPointColours) {
    // The line runs from pixel 4 to 104 at row 96 and is 10 pixels thick, rows 91 to 101. The
    // probe at x = 8 is under a twentieth of the way along, so it is still almost pure red.
    DrawCommand line;
    line.kind = DrawCommand::Kind::Line;
    line.points = {{-500, 0}, {500, 0}};
    line.pointColors = {kRed, {0, 0, 1, 1}};
    line.width = 100;
    // For a particle, width is the size of the dot: 200 units make 20 pixels round (54, 36), rows
    // 26 to 46. Row 20 is therefore above the dot, and row 70 lies between dot and line.
    DrawCommand dots;
    dots.kind = DrawCommand::Kind::Particle;
    dots.points = {{0, 600}};
    dots.pointColors = {kGreen};
    dots.width = 200;
    PixelImage img = Render({line, dots});
    Pixel left = At(img, 8, 96), right = At(img, 100, 96);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    EXPECT_TRUE(Near(At(img, 54, 70), kBg));   // above the line
    EXPECT_TRUE(Near(At(img, 54, 36), kGreen));  // the dot
    EXPECT_TRUE(Near(At(img, 54, 20), kBg));
}


// Mean x of the bright pixels of a text drawn in a 1000-unit wide box, per alignment.
TEST_F(Rasterizer, TextIsDrawnInsideItsRectangleWithItsAlignment) {
    auto meanX = [](int align, int& brightOutside) {
        DrawCommand t = Quad({-500, -150, 1000, 300}, {1, 1, 1, 1});
        t.kind = DrawCommand::Kind::Text;
        t.text = "Hi";
        t.fontSize = 200;
        t.alignH = align;
        PixelImage img = Render({t}, 216, 384);  // scale 0.2: the box is x 8..208, y 162..222
        long sum = 0, n = 0;
        brightOutside = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (At(img, x, y).r > 128) {
                    // Takes in one pixel beyond the box on every side, so a soft edge on the
                    // border does not count as outside.
                    bool inside = x >= 7 && x <= 209 && y >= 161 && y <= 223;
                    if (!inside) ++brightOutside;
                    sum += x;
                    ++n;
                }
        // Without this check a rendering with no text at all would pass the test for ink outside
        // the box. EXPECT_GT does not stop the lambda, so the return still has to guard against
        // dividing by zero.
        EXPECT_GT(n, 100) << "align " << align;
        return n ? double(sum) / n : 0.0;
    };
    int outL = 0, outC = 0, outR = 0;
    double left = meanX(0, outL), centre = meanX(1, outC), right = meanX(2, outR);
    // 108 is the middle of the box; 60 and 156 lie 48 pixels to either side of it, so the three
    // alignments cannot be confused.
    EXPECT_LT(left, 60);
    EXPECT_NEAR(centre, 108, 8);
    EXPECT_GT(right, 156);
    EXPECT_EQ(outL + outC + outR, 0);
}

// The bars round the canvas in a wide or a tall window show the clear colour, not black.
TEST_F(Rasterizer, TheBarsTakeTheClearColour) {
    const Color backdrop = Color::Hex(0xfbe0bf);
    // Both sizes fit the canvas at 108 x 192. In 400 x 192 it covers columns 146 to 254, in 108 x
    // 400 rows 104 to 296, so the corner pixels lie in the bars and the middle pixel in the
    // canvas.
    for (auto [w, h] : {std::pair{400, 192}, {108, 400}}) {
        DrawList list;
        list.clearColor = backdrop;
        list.commands = {Quad(kWhole, kRed)};
        PixelImage img;
        std::string error;
        ASSERT_TRUE(SdlRasterizer::Render(list, w, h, img, &error)) << error;
        EXPECT_TRUE(Near(At(img, 0, 0), backdrop)) << w << " x " << h;
        EXPECT_TRUE(Near(At(img, w - 1, h - 1), backdrop)) << w << " x " << h;
        EXPECT_TRUE(Near(At(img, w / 2, h / 2), kRed)) << w << " x " << h;
    }
}

TEST_F(Rasterizer, GlyphArtworkFillsItsRectangle) {
    static Sprite glyph = Shape(SpriteShape::Glyph);
    glyph.text = "W";
    PixelImage img = Render({Quad(kSquare, {1, 1, 1, 1}, &glyph)}, 216, 384);  // square: x 8..208
    // An impossible range to start with: if no bright pixel is found, maxX stays -1 and the
    // ASSERT_GE below stops the test before the width is judged.
    int minX = img.width, maxX = -1;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (At(img, x, y).r > 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GE(maxX, 0);
    // The square is 200 pixels wide, so the letter must span more than three fifths of it; one
    // drawn at a small fixed size would fail.
    EXPECT_GT(maxX - minX, 120);
    EXPECT_GE(minX, 7);
    EXPECT_LE(maxX, 209);
}

TEST_F(Rasterizer, RealFontMetricsMeasureWideLettersWider) {
    // A fixed width per character would make these two equal, so this shows that real letter
    // widths are used.
    EXPECT_GT(TextRenderer::Measure("WWWW", 100, true), 1.5f * TextRenderer::Measure("iiii", 100, true));
    EXPECT_NEAR(TextRenderer::Measure("Lumora", 200, true), 2 * TextRenderer::Measure("Lumora", 100, true), 2.0f);
    EXPECT_FLOAT_EQ(TextRenderer::Measure("", 100, true), 0.f);
    // Lines are measured apart; the widest counts.
    EXPECT_NEAR(TextRenderer::Measure("ab\nabcd", 100, true), TextRenderer::Measure("abcd", 100, true), 0.5f);
}

// The engine draws only the icons the game registered: a painter's shapes land in the icon's
// square in its two colours, and an unknown name draws the fallback disc.
TEST_F(Rasterizer, IconsAreDrawnByTheirRegisteredPainters) {
    // The pen works in fractions of the icon's square, and Box takes two opposite corners, so the
    // halves meet at 0.5, which is pixel 54 below. Pixel 20 gets main, the command's red, and
    // pixel 88 gets detail, the sprite's secondary green.
    IconRegistry::Register("test_halves", [](IconPen& pen) {
        pen.Box(0.f, 0.f, 0.5f, 1.f, pen.main());
        pen.Box(0.5f, 0.f, 1.f, 1.f, pen.detail());
    });
    EXPECT_TRUE(IconRegistry::IsKnown("test_halves"));
    EXPECT_FALSE(IconRegistry::IsKnown("no_such_icon"));
    static Sprite halves = Shape(SpriteShape::Icon);
    halves.text = "test_halves";
    halves.secondary = kGreen;
    static Sprite unknown = Shape(SpriteShape::Icon);
    unknown.text = "no_such_icon";
    // kSquare covers pixels 4 to 104 across and 46 to 146 down.
    PixelImage img = Render({Quad(kSquare, kRed, &halves)});
    EXPECT_TRUE(Near(At(img, 20, 96), kRed));
    EXPECT_TRUE(Near(At(img, 88, 96), kGreen));
    PixelImage disc = Render({Quad(kSquare, kRed, &unknown)});
    EXPECT_TRUE(Near(At(disc, 54, 96), kRed));
    EXPECT_TRUE(Near(At(disc, 8, 50), kBg));  // a corner outside the disc
}

TEST(PngFile, RoundTripsPixelsAndReportsUnwritablePaths) {
    TempDir dir;
    PixelImage img;
    img.width = 3;
    img.height = 2;
    // Four bytes a pixel, row by row: 3 x 2 x 4 = 24 values. The pixel 40, 50, 60 with alpha 128
    // would come back changed if colours were multiplied by their alpha on the way.
    img.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 10, 20, 30, 255, 40, 50, 60, 128, 0, 0, 0, 0};
    std::string error;
    ASSERT_TRUE(PngFile::Write(dir.File("a.png"), img, &error)) << error;
    PixelImage back;
    ASSERT_TRUE(PngFile::Read(dir.File("a.png"), back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
    // A finished write must leave no .part file beside the picture.
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.png.part")));

    EXPECT_FALSE(PngFile::Write(dir.File("missing/dir/b.png"), img, &error));
    EXPECT_NE(error.find("b.png"), std::string::npos);
    EXPECT_FALSE(PngFile::Read(dir.File("nothing.png"), back, &error));
    PixelImage empty;
    EXPECT_FALSE(PngFile::Write(dir.File("c.png"), empty, &error));
}

}  // namespace

namespace {

// Alpha is the fourth byte of a pixel, hence the + 3. There is no range check, so x and y must lie
// inside the image.
int Alpha(const PixelImage& img, int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3]; }

}  // namespace

TEST_F(Rasterizer, AnAreaAloneLandsOnATransparentPictureInItsOwnColours) {
    static const Sprite circle = Shape(SpriteShape::Circle);
    DrawList list;
    // The area spans x 300 to 500 and y 100 to 300, at 64 / 200 = 0.32 pixels a unit. The small
    // green square becomes columns 0 to 16 and rows 48 to 64: the lower left, because canvas y
    // points up.
    list.commands = {Quad({300, 100, 200, 200}, kRed, &circle), Quad({300, 100, 50, 50}, kGreen.WithAlpha(0.5f)),
                     Quad({-540, -960, 100, 100}, kGreen)};
    PixelImage img;
    std::string error;
    // The 200-unit square around the circle, 64 pixels a side; the last square lies outside it.
    ASSERT_TRUE(SdlRasterizer::RenderArea(list, {300, 100, 200, 200}, 64, 64, img, &error)) << error;
    ASSERT_EQ(img.width, 64);
    EXPECT_EQ(Alpha(img, 0, 0), 0) << "outside the disc stays transparent";
    EXPECT_EQ(Alpha(img, 63, 0), 0);
    EXPECT_EQ(Alpha(img, 32, 32), 255);
    EXPECT_TRUE(Near(At(img, 32, 32), kRed));
    // Half-transparent green alone (the lower-left corner, outside the disc): its own colour at
    // half opacity, not a darker green.
    EXPECT_NEAR(Alpha(img, 1, 62), 128, 3);
    EXPECT_TRUE(Near(At(img, 1, 62), kGreen)) << At(img, 1, 62).g;
    // The small green square ends at column 16 and the disc has no green in it, so green from
    // column 40 on could only have come from the square outside the area.
    for (int y = 0; y < 64; y += 3)
        for (int x = 40; x < 64; x += 3)
            EXPECT_LT(At(img, x, y).g, 16) << "nothing green reaches " << x << "," << y;
    // An area of zero width must be refused with a message, as it gives no scale to draw at.
    EXPECT_FALSE(SdlRasterizer::RenderArea(list, {0, 0, 0, 10}, 64, 64, img, &error));
    EXPECT_NE(error.find("empty"), std::string::npos) << error;
}
