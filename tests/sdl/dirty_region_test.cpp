/*
 * Checks that repainting just the region that differs between two draw lists gives the same
 * picture as painting everything. Each case paints the old list, asks for the changed region,
 * paints the new list inside it, and compares the bytes with a second target painted from scratch.
 * The last test covers changes that need no repaint, and one that needs a full one.
 */
#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/internal/DirtyRegion.h"
#include "platform/sdl/internal/DrawListPainter.h"

using namespace lumora;
using namespace sdltest;

namespace {

constexpr int kW = 270, kH = 480;  // a quarter-size window: one pixel per four canvas units

// A software target that keeps its picture between paints, as the window's frame texture does.
class Target {
public:
    Target() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        painter_ = std::make_unique<DrawListPainter>(renderer_);
    }
    ~Target() {
        // The painter works on the renderer, and the renderer draws into the surface, so they go
        // in that order. Left to its own destructor, the painter would outlive both.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    DrawListPainter& painter() { return *painter_; }
    std::vector<unsigned char> Pixels() {
        // SDL batches drawing commands; without the flush the surface could still lack the last
        // ones.
        SDL_RenderFlush(renderer_);
        std::vector<unsigned char> out(static_cast<size_t>(kW) * kH * 4);
        // Rows are copied one by one because the surface's pitch may be wider than its pixels, and
        // padding must not enter the comparison.
        for (int y = 0; y < kH; ++y)
            std::memcpy(out.data() + static_cast<size_t>(y) * kW * 4,
                        static_cast<unsigned char*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch, kW * 4);
        return out;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<DrawListPainter> painter_;
};

// A still screen: a gradient backdrop, a translucent disc over it and a label.
DrawList StillScreen() {
    // Static, so that the addresses outlive the call and are equal in every list built here.
    static Sprite backdrop{"backdrop", SpriteShape::Rect, 0, "", {0.2f, 0.1f, 0.05f, 1}, 0, true};
    static Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    DrawList list;
    list.commands.push_back(Quad({-540, -960, 1080, 1920}, {0.9f, 0.8f, 0.6f, 1}, &backdrop));
    list.commands.push_back(Quad({-300, -300, 600, 600}, {1, 1, 1, 0.6f}, &disc));
    DrawCommand label = Quad({-200, 500, 400, 120}, {0.3f, 0.2f, 0.1f, 1});
    label.kind = DrawCommand::Kind::Text;
    label.text = "Lumora";
    label.fontSize = 80;
    list.commands.push_back(label);
    return list;
}

// Painting only the changed region over the last picture must give exactly the picture a full
// paint gives, whatever changed: a sprite moved across others, particles added, the last removed.
TEST(DirtyRegion, RepaintingTheChangedRegionGivesTheFullPicture) {
    static Sprite round{"round", SpriteShape::Circle, 0, "", {}, 0, false};
    struct Case {
        const char* what;
        void (*change)(DrawList&);
    };
    const Case cases[] = {
        {"a moved disc", [](DrawList& l) {
             l.commands.insert(l.commands.begin() + 2, Quad({-100, -500, 160, 160}, {0.8f, 0.2f, 0.1f, 1}, &round));
         }},
        {"particles", [](DrawList& l) {
             DrawCommand dots;
             dots.kind = DrawCommand::Kind::Particle;
             dots.points = {{-400, -800}, {380, -760}};
             dots.pointColors = {{1, 0.8f, 0.2f, 0.7f}, {1, 0.8f, 0.2f, 0.4f}};
             dots.width = 30;
             l.commands.push_back(dots);
         }},
        {"the label gone", [](DrawList& l) { l.commands.pop_back(); }},
    };
    const CanvasView view = CanvasView::Fit(kW, kH);
    for (const Case& c : cases) {
        DrawList before = StillScreen();
        // Every old list has this extra disc under the label. The first case puts it elsewhere, so
        // the region must cover both places: 360 x 860 units, about 90 x 215 pixels. The other
        // cases leave it out, so they test its removal too.
        before.commands.insert(before.commands.begin() + 2, Quad({100, 200, 160, 160}, {0.8f, 0.2f, 0.1f, 1}, &round));
        DrawList after = StillScreen();
        c.change(after);

        Target partial;
        partial.painter().Paint(before, view);
        SDL_Rect region;
        ASSERT_TRUE(DirtyRegion::Changed(before, after, view, region)) << c.what;
        EXPECT_LT(region.w * region.h, kW * kH) << c.what << ": the whole window is repainted";
        partial.painter().PaintRegion(after, view, region);

        Target full;
        full.painter().Paint(after, view);
        // No tolerance: a translucent disc blended twice, or a seam at the region's edge, would
        // show here.
        EXPECT_TRUE(partial.Pixels() == full.Pixels()) << c.what;
    }
}

TEST(DirtyRegion, NothingVisibleChangedMeansNoRepaint) {
    const CanvasView view = CanvasView::Fit(kW, kH);
    SDL_Rect region;
    DrawList before = StillScreen();
    DrawList same = StillScreen();
    // The address only has to differ; it is no SceneObject and must not be followed.
    same.commands[1].source = reinterpret_cast<const SceneObject*>(&same);  // another object, same look
    EXPECT_FALSE(DirtyRegion::Changed(before, same, view, region));

    DrawList offScreen = StillScreen();
    offScreen.commands.push_back(Quad({2000, 2000, 50, 50}, {1, 0, 0, 1}));
    EXPECT_FALSE(DirtyRegion::Changed(before, offScreen, view, region));

    DrawList recoloured = StillScreen();
    recoloured.clearColor = {0, 0, 1, 1};
    ASSERT_TRUE(DirtyRegion::Changed(before, recoloured, view, region));
    // The backdrop hides the clear colour across the whole canvas, yet the change still counts for
    // the full window.
    EXPECT_EQ(region.w * region.h, kW * kH) << "a new clear colour repaints everything";
}

}  // namespace
