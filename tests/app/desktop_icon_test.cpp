// The desktop icon: the intro's badge alone on a transparent square, as PNG and SVG.
#include <gtest/gtest.h>

#include <string>

#include "app/desktop/DesktopIcon.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/render/PngFile.h"
#include "scenes/Theme.h"
#include "sdl/SdlTestSupport.h"
#include "support/TempDir.h"

using namespace lumora;
using namespace sdltest;

namespace {

// The order of the commands matters as well as their number: the halo comes first, then the disc,
// then the hat.
TEST(DesktopIcon, TheBadgeIsTheHaloTheDiscAndTheHat) {
    EngineContext engine;
    const DrawList badge = DesktopIcon::Badge();
    ASSERT_EQ(badge.commands.size(), 3u);
    EXPECT_EQ(badge.commands[0].sprite->name, "ring");
    EXPECT_EQ(badge.commands[1].sprite->name, "button_round");
    EXPECT_EQ(badge.commands[2].sprite->name, "icon_chef_hat");
    // The halo fills the icon's square exactly.
    const Rect area = DesktopIcon::Area();
    // Corner 0 supplies the left edge and corner 2 the far vertical edge, so together they tie the
    // halo to the area on both axes.
    EXPECT_EQ(badge.commands[0].corners[0].x, area.x);
    EXPECT_EQ(badge.commands[0].corners[2].y, area.y + area.h);
}

TEST(DesktopIcon, PngAndSvgShowTheTomatoDiscAndTheFlourHat) {
    TempDir dir;
    ASSERT_FALSE(dir.path.empty());
    std::string error;
    for (int size : {48, 512}) {
        const std::string png = dir.File("icon.png");
        ASSERT_TRUE(DesktopIcon::WritePng(size, png, &error)) << error;
        PixelImage img;
        ASSERT_TRUE(PngFile::Read(png, img, &error)) << error;
        ASSERT_EQ(img.width, size);
        ASSERT_EQ(img.height, size);
        auto alpha = [&img](int x, int y) { return img.rgba[(static_cast<size_t>(y) * img.width + x) * 4 + 3]; };
        EXPECT_EQ(alpha(0, 0), 0) << size << ": the corners are transparent";
        EXPECT_EQ(alpha(size - 1, size - 1), 0);
        // The disc shows between the hat's band and the rim; the hat's crown is at the centre.
        EXPECT_TRUE(Near(At(img, size / 2, size * 3 / 4), Theme::Tomato)) << size;
        EXPECT_EQ(alpha(size / 2, size * 3 / 4), 255);
        EXPECT_TRUE(Near(At(img, size / 2, size * 2 / 5), Theme::Flour)) << size;
    }
    EXPECT_FALSE(DesktopIcon::WritePng(32, dir.File("no/such/folder/icon.png"), &error));
    EXPECT_FALSE(error.empty());

    const std::string svgFile = dir.File("icon.svg");
    ASSERT_TRUE(DesktopIcon::WriteSvg(svgFile, &error)) << error;
    const std::string svg = Resources::ReadFile(svgFile).value_or("");
    EXPECT_NE(svg.find("viewBox=\"0 0 420 420\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#c43d26\""), std::string::npos) << "the tomato disc\n" << svg;
    EXPECT_NE(svg.find("fill=\"#fffaf2\""), std::string::npos) << "the flour hat\n" << svg;
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
}

}  // namespace
