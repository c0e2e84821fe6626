// The game's icon art, drawn by the SDL rasterizer.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/IconRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/sdl/SdlRasterizer.h"
#include "scenes/GameIcons.h"
#include "sdl/SdlTestSupport.h"

using namespace lumora;
using namespace sdltest;

namespace {

// Each named icon draws its own picture: something, not everything, and not the fallback disc.
TEST(GameIcons, EveryNamedIconDrawsItsOwnPicture) {
    GameIcons::Register();
    auto mask = [](const std::string& name) {
        static std::vector<Sprite> keep;
        keep.reserve(64);
        Sprite icon;
        icon.name = "test";
        icon.shape = SpriteShape::Icon;
        icon.text = name;
        icon.secondary = {0, 0, 0, 1};
        keep.push_back(icon);
        DrawList list;
        list.clearColor = {0, 0, 0.2f, 1};
        list.commands = {Quad({-500, -500, 1000, 1000}, {1, 1, 1, 1}, &keep.back())};
        PixelImage img;
        std::string error;
        EXPECT_TRUE(SdlRasterizer::Render(list, 216, 384, img, &error)) << error;
        std::string bits;
        for (int y = 92; y < 292; y += 2)
            for (int x = 8; x < 208; x += 2) bits += At(img, x, y).r > 128 ? '1' : '0';
        return bits;
    };
    EXPECT_FALSE(IconRegistry::IsKnown("no_such_icon"));
    const std::string fallback = mask("no_such_icon");
    std::set<std::string> seen{fallback};
    ASSERT_EQ(GameIcons::Names().size(), 31u);
    for (const std::string& name : GameIcons::Names()) {
        EXPECT_TRUE(IconRegistry::IsKnown(name)) << name;
        std::string bits = mask(name);
        double cover = std::count(bits.begin(), bits.end(), '1') / double(bits.size());
        EXPECT_GT(cover, 0.04) << name;
        EXPECT_LT(cover, 0.9) << name;
        EXPECT_TRUE(seen.insert(bits).second) << name << " looks like another icon";
    }
}

}  // namespace
