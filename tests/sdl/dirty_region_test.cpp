#include <cstring>
#include <memory>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/sdl/internal/DirtyRegion.h"
#include "platform/sdl/internal/DrawListPainter.h"
#include "platform/sdl/internal/UnderLayer.h"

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
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    DrawListPainter& painter() { return *painter_; }
    SDL_Renderer* renderer() { return renderer_; }
    std::vector<unsigned char> Pixels() {
        SDL_RenderFlush(renderer_);
        std::vector<unsigned char> out(static_cast<size_t>(kW) * kH * 4);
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

// Regions repainted over the picture of the still lower layers (copied from it, then the layers
// above painted) must give exactly the full picture, frame after frame, whether a region lies
// inside that picture or reaches past it.
TEST(DirtyRegion, RepaintingOverTheStillLayersPictureGivesTheFullPicture) {
    static Sprite round{"round", SpriteShape::Circle, 0, "", {}, 0, false};
    static Sprite tile{"tile", SpriteShape::RoundedRect, 14, "", {}, 0, false};
    static Sprite ring{"ring", SpriteShape::Ring, 10, "", {}, 0, false};
    const CanvasView view = CanvasView::Fit(kW, kH);
    auto frameAt = [](int f) {
        DrawList list = StillScreen();
        DrawCommand tilted = Quad({-420, -620, 120, 120}, {0.6f, 0.4f, 0.2f, 0.3f}, &tile);
        const Vec2 mid{-360, -560};
        for (Vec2& c : tilted.corners) {  // turned 17 degrees about its middle
            const Vec2 d = c - mid;
            c = mid + Vec2{d.x * 0.9563f - d.y * 0.2924f, d.x * 0.2924f + d.y * 0.9563f};
        }
        list.commands.push_back(tilted);
        list.commands.push_back(Quad({120, -700, 260, 260}, {1, 1, 1, 0.5f}, &ring));
        const size_t still = list.commands.size();
        // Above them: dots rising and fading, one command each, and a disc sliding sideways.
        for (int k = 0; k < 14; ++k) {
            DrawCommand dot;
            dot.kind = DrawCommand::Kind::Particle;
            dot.points = {{-500.f + k * 75, -880.f + f * 9.f + (k % 3) * 40}};
            dot.pointColors = {{1, 0.8f, 0.2f, 0.9f - f * 0.05f}};
            dot.color = dot.pointColors[0];
            dot.width = 22.f - f;
            list.commands.push_back(dot);
        }
        list.commands.push_back(Quad({-200.f + f * 7.f, -420, 160, 160}, {0.8f, 0.2f, 0.1f, 0.8f}, &round));
        return std::pair{list, still};
    };
    Target partial, full;
    auto [first, still] = frameAt(0);
    partial.painter().Paint(first, view);
    UnderLayer under(partial.renderer(), SDL_PIXELFORMAT_RGBA32);
    // Not the whole window, and off the pixel grid of the tiles: some regions reach past it.
    ASSERT_TRUE(under.Build(partial.painter(), first, view, SDL_Rect{3, 250, 240, 205}, still));
    DrawList last = first;
    int over = 0, past = 0;
    for (int f = 1; f <= 8; ++f) {
        const DrawList now = frameAt(f).first;
        std::vector<SDL_Rect> regions;
        ASSERT_TRUE(DirtyRegion::Changed(last, now, view, regions));
        for (const SDL_Rect& r : regions) {
            if (under.Covers(r)) {
                partial.painter().PaintRegion(now, view, r, under);
                ++over;
            } else {
                partial.painter().PaintRegion(now, view, r);
                ++past;
            }
        }
        partial.painter().EndFrame(view);
        full.painter().Paint(now, view);
        EXPECT_TRUE(partial.Pixels() == full.Pixels()) << "frame " << f;
        last = now;
    }
    EXPECT_GT(over, 0);
    EXPECT_GT(past, 0);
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

namespace {

// Dots spread over the whole window, `count` of them, shifted sideways by `shift` canvas units.
DrawCommand Dots(int count, float shift) {
    DrawCommand dots;
    dots.kind = DrawCommand::Kind::Particle;
    for (int k = 0; k < count; ++k) {
        dots.points.push_back({-480 + float(k % 8) * 130 + shift, -900 + float(k / 8) * 260});
        dots.pointColors.push_back({1, 0.8f, 0.2f, 0.8f});
    }
    dots.width = 16;
    return dots;
}

std::vector<unsigned char> RepaintedIn(const DrawList& before, const DrawList& after,
                                       const std::vector<SDL_Rect>& regions, const CanvasView& view) {
    Target partial;
    partial.painter().Paint(before, view);
    for (const SDL_Rect& r : regions) partial.painter().PaintRegion(after, view, r);
    return partial.Pixels();
}

TEST(DirtyRegion, ManyScatteredMoversRepaintTilesAroundThemNotOneBox) {
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawList before = StillScreen(), after = StillScreen();
    // One command per dot, so the changes outnumber what is sorted one by one.
    const DrawCommand dots = Dots(56, 0);
    for (size_t k = 0; k < dots.points.size(); ++k) {
        DrawCommand one = dots;
        one.points = {dots.points[k]};
        one.pointColors = {dots.pointColors[k]};
        DrawCommand moved = one;
        moved.points = {dots.points[k] + Vec2{12, 0}};
        before.commands.push_back(one);
        after.commands.push_back(moved);
    }
    std::vector<SDL_Rect> regions;
    ASSERT_TRUE(DirtyRegion::Changed(before, after, view, regions));
    long area = 0;
    for (const SDL_Rect& r : regions) {
        area += long(r.w) * r.h;
        EXPECT_EQ(r.x % DirtyRegion::kTile, 0) << "regions are whole tiles";
    }
    EXPECT_LT(area, long(kW) * kH / 2) << "scattered dots must not repaint the window between them";
    Target full;
    full.painter().Paint(after, view);
    EXPECT_TRUE(RepaintedIn(before, after, regions, view) == full.Pixels());
}

TEST(DirtyRegion, ChangesUnderAnOpaquePanelAreNotRepainted) {
    static Sprite panel{"panel", SpriteShape::RoundedRect, 40, "", {}, 0, false};
    const CanvasView view = CanvasView::Fit(kW, kH);
    auto withPanel = [](DrawList l, float panelAlpha) {
        l.commands.push_back(Quad({-450, -600, 900, 1200}, {0.2f, 0.25f, 0.3f, panelAlpha}, &panel));
        DrawCommand title = Quad({-200, 300, 400, 100}, {1, 1, 1, 1});
        title.kind = DrawCommand::Kind::Text;
        title.text = "Achievements";
        title.fontSize = 60;
        l.commands.push_back(title);
        return l;
    };
    DrawList under = StillScreen();
    under.commands.insert(under.commands.begin() + 1, Dots(8, 0));
    DrawList moved = StillScreen();
    moved.commands.insert(moved.commands.begin() + 1, Dots(8, 0));
    moved.commands[1].points = {{-100, -200}, {120, 240}};  // both well inside the panel
    moved.commands[1].pointColors.resize(2);
    DrawList before = under;
    before.commands[1].points = {{-60, -220}, {100, 200}};
    before.commands[1].pointColors.resize(2);

    std::vector<SDL_Rect> regions;
    EXPECT_FALSE(DirtyRegion::Changed(withPanel(before, 1), withPanel(moved, 1), view, regions))
        << "nothing shows through an opaque panel";
    ASSERT_TRUE(DirtyRegion::Changed(withPanel(before, 0.9f), withPanel(moved, 0.9f), view, regions))
        << "a translucent panel shows what moves beneath";

    // Repainting inside the panel starts at the panel and still gives the full picture.
    DrawList a = withPanel(before, 1), b = withPanel(moved, 1);
    b.commands.back().text = "Achievements!";
    ASSERT_TRUE(DirtyRegion::Changed(a, b, view, regions));
    Target full;
    full.painter().Paint(b, view);
    EXPECT_TRUE(RepaintedIn(a, b, regions, view) == full.Pixels());
}

// A swipe's frame: the trail's end follows the finger, and a sparkle appears early in the list
// while the objects drawn after it stay put. Only what changed is repainted, and the repaint
// still gives the full picture.
TEST(DirtyRegion, ATrailsNewEndAndANewSparkleRepaintOnlyWhatChanged) {
    static Sprite round{"round", SpriteShape::Circle, 0, "", {}, 0, false};
    const CanvasView view = CanvasView::Fit(kW, kH);
    int backdrop = 0, trail = 0, sparkle = 0, disc = 0;  // stand-ins for the drawing objects
    auto from = [](int& who) { return reinterpret_cast<const SceneObject*>(&who); };
    auto frame = [&](Vec2 finger, bool withSparkle) {
        DrawList l = StillScreen();
        l.commands.resize(1);
        l.commands[0].source = from(backdrop);
        if (withSparkle) {
            DrawCommand dots = Dots(1, 0);
            dots.source = from(sparkle);
            l.commands.push_back(dots);
        }
        DrawCommand line;
        line.kind = DrawCommand::Kind::Line;
        line.source = from(trail);
        for (int k = 0; k <= 20; ++k)  // a long zigzag over most of the window
            line.points.push_back({-420 + 40.f * k, (k % 2 ? 700.f : -700.f) * (1 - k / 25.f)});
        line.points.push_back(finger);
        line.color = {1, 0.9f, 0.3f, 0.8f};
        line.width = 24;
        l.commands.push_back(line);
        DrawCommand ring = Quad({-250, -250, 500, 500}, {1, 1, 1, 0.5f}, &round);
        ring.source = from(disc);
        l.commands.push_back(ring);
        return l;
    };
    struct Case {
        const char* what;
        DrawList before, after;
        long mostArea;  // pixels
    };
    const Case cases[] = {
        {"the trail's end moved", frame({400, 0}, false), frame({420, 40}, false), long(kW) * kH / 8},
        {"a sparkle appeared as the trail moved on", frame({400, 0}, false), frame({420, 40}, true),
         long(kW) * kH / 8},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Rect> regions;
        ASSERT_TRUE(DirtyRegion::Changed(c.before, c.after, view, regions)) << c.what;
        long area = 0;
        for (const SDL_Rect& r : regions) area += long(r.w) * r.h;
        EXPECT_LT(area, c.mostArea) << c.what << ": repaints what did not change";
        Target full;
        full.painter().Paint(c.after, view);
        EXPECT_TRUE(RepaintedIn(c.before, c.after, regions, view) == full.Pixels()) << c.what;
    }
}

}  // namespace

namespace {

// A small change inside a large box (a level's board, a toast) repaints the box's middle too:
// the box is copied in nine stretched pieces, and a piece cut to a region far narrower than
// itself once copied nothing, leaving the backdrop showing through.
TEST(DirtyRegion, ASmallRegionInsideALargeBoxRepaintsTheBox) {
    static Sprite board{"board", SpriteShape::RoundedRect, 40, "", {}, 0, false};
    static Sprite round{"round", SpriteShape::Circle, 0, "", {}, 0, false};
    const CanvasView view = CanvasView::Fit(kW, kH);
    for (const float alpha : {1.f, 0.8f}) {  // an opaque middle is written, a translucent one blended
        DrawList before = StillScreen(), after = StillScreen();
        const DrawCommand box = Quad({-500, -900, 1000, 1700}, {0.6f, 0.4f, 0.25f, alpha}, &board);
        before.commands.push_back(box);
        after.commands.push_back(box);
        before.commands.push_back(Quad({-60, -100, 60, 60}, {0.9f, 0.9f, 0.9f, 1}, &round));
        after.commands.push_back(Quad({-30, -100, 60, 60}, {0.9f, 0.9f, 0.9f, 1}, &round));
        std::vector<SDL_Rect> regions;
        ASSERT_TRUE(DirtyRegion::Changed(before, after, view, regions));
        long area = 0;
        for (const SDL_Rect& r : regions) area += long(r.w) * r.h;
        EXPECT_LT(area, long(kW) * kH / 20) << "alpha " << alpha << ": only round the disc";
        Target full;
        full.painter().Paint(after, view);
        EXPECT_TRUE(RepaintedIn(before, after, regions, view) == full.Pixels()) << "alpha " << alpha;
    }
}

}  // namespace
