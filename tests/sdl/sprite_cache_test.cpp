#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/SceneObject.h"
#include "platform/render/IconPen.h"
#include "platform/render/IconRegistry.h"
#include "platform/sdl/internal/DrawListPainter.h"
#include "platform/sdl/internal/QuadFrame.h"

using namespace lumora;
using namespace sdltest;

namespace {

constexpr int kW = 270, kH = 480;  // four canvas units a pixel: multiples of 4 land on whole pixels
const Color kBg{0.1f, 0.3f, 0.5f, 1};

struct Surface {
    Surface() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // How many pixels differ clearly (a channel by more than 48) from another surface, and the
    // mean channel difference.
    std::pair<int, double> Diff(Surface& other) {
        SDL_RenderFlush(renderer);
        SDL_RenderFlush(other.renderer);
        int clear = 0;
        double sum = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                auto px = [&](SDL_Surface* s) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x]; };
                Uint32 a = px(surface), b = px(other.surface);
                int most = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    int d = std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
                    most = std::max(most, d);
                    sum += d;
                }
                clear += most > 48;
            }
        return {clear, sum / (kW * kH * 3.0)};
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

// The background and the command straight from its triangles, as the painter would without pictures.
void PaintTriangles(const DrawCommand& cmd, Surface& target) {
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawListPainter plain(target.renderer);
    DrawList background;
    background.clearColor = kBg;
    plain.Paint(background, view);
    SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
    TriangleBatch batch(target.renderer);
    QuadFrame frame;
    EXPECT_TRUE(QuadFrame::From(cmd.corners, frame));
    DrawListPainter::PaintShapes(batch, view, cmd, frame);
    batch.Flush();
}

// The same command drawn from its cached picture and straight from its triangles.
std::pair<int, double> CachedAgainstTriangles(const DrawCommand& cmd) {
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawList list;
    list.clearColor = kBg;
    list.commands = {cmd};
    Surface cached;
    DrawListPainter painter(cached.renderer);
    painter.Paint(list, view);
    EXPECT_EQ(painter.sprites().painted(), 1u) << "the sprite is drawn from a picture";

    Surface direct;
    PaintTriangles(cmd, direct);
    return cached.Diff(direct);
}

DrawCommand Turned(DrawCommand c, float degrees) {
    const float a = degrees * 3.14159265f / 180.f;
    Vec2 mid = (c.corners[0] + c.corners[2]) * 0.5f;
    for (Vec2& p : c.corners) {
        Vec2 d = p - mid;
        p = mid + Vec2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    }
    return c;
}

TEST(SpriteCache, PicturesLookLikeTheTrianglesTheyReplace) {
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    static const Sprite framed{"framed", SpriteShape::RoundedRect, 40, "", {0.9f, 0.8f, 0.2f, 1}, 16, false};
    static const Sprite shaded{"shaded", SpriteShape::RoundedRect, 60, "", {0.2f, 0.1f, 0.4f, 1}, 0, true};
    static const Sprite ring{"ring", SpriteShape::Ring, 24, "", {}, 0, false};
    static const Sprite panel{"panel", SpriteShape::RoundedRect, 48, "", {}, 0, false};
    // An icon of curves and points in both colours, as the game's are.
    IconRegistry::Register("test_badge", [](IconPen& pen) {
        pen.Disc(0.5f, 0.5f, 0.47f, pen.main());
        pen.Band(0.5f, 0.5f, 0.37f, 0.05f, 0, 360, pen.detail());
        pen.Star(0.5f, 0.49f, 0.22f, 0.1f, pen.detail());
    });
    static const Sprite coin{"coin", SpriteShape::Icon, 0, "test_badge", {}, 0, false};
    static const Sprite lock{"lock", SpriteShape::Icon, 0, "test_badge", {1, 1, 1, 1}, 0, false};
    struct Case {
        const char* what;
        DrawCommand cmd;
        int clear;  // pixels allowed to differ clearly
    };
    const Case cases[] = {
        {"a tinted disc", Quad({-200, -200, 400, 400}, {0.9f, 0.2f, 0.1f, 1}, &disc), 8},
        {"a tinted translucent disc", Quad({-200, -200, 400, 400}, {0.9f, 0.2f, 0.1f, 0.6f}, &disc), 8},
        {"an outlined rounded box", Quad({-400, -120, 800, 240}, {1, 1, 1, 1}, &framed), 8},
        // Large boxes are copied in nine pieces from their corners.
        {"a large outlined panel", Quad({-480, -800, 960, 1600}, {0.3f, 0.5f, 0.9f, 1}, &framed), 8},
        {"a large translucent panel", Quad({-500, -700, 1000, 1400}, {0.9f, 0.6f, 0.3f, 0.5f}, &panel), 8},
        {"a gradient box fading out", Quad({-300, -400, 600, 800}, {0.9f, 0.6f, 0.3f, 0.5f}, &shaded), 8},
        {"a ring", Quad({-160, -160, 320, 320}, {0.2f, 0.9f, 0.4f, 1}, &ring), 8},
        {"an icon with a derived detail colour", Quad({-240, -240, 480, 480}, {1, 0.8f, 0.2f, 1}, &coin), 8},
        {"an icon with its own detail colour", Quad({-240, -240, 480, 480}, {0.3f, 0.3f, 0.3f, 1}, &lock), 8},
        // Turned and mirrored pictures are resampled: their edges may move by a pixel (about
        // twice the outline's length in pixels), the shape and its colours not.
        {"a turned box", Turned(Quad({-400, -120, 800, 240}, {1, 1, 1, 1}, &framed), 30), 1400},
        {"a mirrored gradient box",
         [] {
             DrawCommand c = Quad({-300, -400, 600, 800}, {0.9f, 0.6f, 0.3f, 1}, &shaded);
             std::swap(c.corners[0], c.corners[1]);
             std::swap(c.corners[2], c.corners[3]);
             return c;
         }(),
         1400},
    };
    for (const Case& c : cases) {
        auto [clear, mean] = CachedAgainstTriangles(c.cmd);
        EXPECT_LE(clear, c.clear) << c.what;
        EXPECT_LT(mean, 1.5) << c.what;
    }
}

TEST(SpriteCache, ParticlesAndOneColourShapesShareOnePicturePerSize) {
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    DrawList list;
    list.clearColor = kBg;
    for (int i = 0; i < 5; ++i) list.commands.push_back(Quad({-500.f + i * 200, 0, 120, 120}, {0.2f * i, 1, 0, 1}, &disc));
    DrawCommand dots;
    dots.kind = DrawCommand::Kind::Particle;
    dots.points = {{-400, -600}, {0, -600}, {400, -600}};
    dots.pointColors = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 0.2f}};
    dots.width = 40;
    list.commands.push_back(dots);
    painter.Paint(list, CanvasView::Fit(kW, kH));
    // The white disc is let go once the first colour is copied from it, and made once more (then
    // kept) when a second colour asks for it; the dots are tinted as they are copied.
    EXPECT_EQ(painter.sprites().painted(), 3u) << "the disc painted twice and the dot once, whatever their colours";
    EXPECT_EQ(painter.sprites().entries(), 2u + 5u);
    painter.Paint(list, CanvasView::Fit(kW, kH));
    EXPECT_EQ(painter.sprites().painted(), 3u) << "the colours' pictures are made once";
    EXPECT_EQ(painter.sprites().entries(), 2u + 5u);

    // The dots keep their own colours through the tint.
    SDL_RenderFlush(target.renderer);
    auto at = [&](Vec2 canvas) {
        Vec2 p = CanvasView::Fit(kW, kH).ToPixels(canvas);
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(target.surface->pixels)[int(p.y) * target.surface->pitch / 4 + int(p.x)],
                   target.surface->format, &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    EXPECT_EQ(at({-400, -600}), (std::vector<int>{255, 0, 0}));
    std::vector<int> half = at({0, -600});
    EXPECT_NEAR(half[1], 0.5 * 255 + 0.5 * 0.3 * 255, 3);
}

TEST(SpriteCache, ABakedColourOverBudgetIsNotPaintedAgainFromItsWhitePicture) {
    // Two pictures of 1000 x 1000 pixels hold the cache over its budget every frame, so the
    // white disc behind the baked red one is let go after each paint. The red disc must still come
    // from its baked copy, not from the white one painted again from triangles every frame.
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    static const Sprite panel{"panel", SpriteShape::Circle, 0, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    DrawList list;
    list.clearColor = kBg;
    list.commands = {Quad({-2000, -2000, 4000, 4000}, {1, 1, 1, 1}, &panel),
                     Quad({-2000, -2000, 3960, 3960}, {1, 1, 1, 1}, &panel),
                     Quad({-200, -200, 400, 400}, {0.9f, 0.2f, 0.1f, 1}, &disc)};
    const CanvasView view = CanvasView::Fit(kW, kH);
    painter.Paint(list, view);
    ASSERT_GT(painter.sprites().bytes(), painter.sprites().budget()) << "the cache is over budget";
    const size_t afterFirst = painter.sprites().painted();
    for (int frame = 0; frame < 5; ++frame) painter.Paint(list, view);
    EXPECT_EQ(painter.sprites().painted(), afterFirst) << "nothing is painted from triangles again";
}

TEST(SpriteCache, AOneColourShapeKeepsOnlyItsColouredPicture) {
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    DrawList list;
    list.clearColor = kBg;
    list.commands = {Quad({-200, -200, 400, 400}, {0.9f, 0.2f, 0.1f, 1}, &disc)};
    const CanvasView view = CanvasView::Fit(kW, kH);
    painter.Paint(list, view);
    EXPECT_EQ(painter.sprites().entries(), 1u) << "no white copy kept beside the red one";
    const size_t side = 100 + 4;  // 400 canvas units at four a pixel, and the padding
    EXPECT_EQ(painter.sprites().bytes(), side * side * 4);
}

TEST(SpriteCache, AGrowingShapeStaysWithinTheBudget) {
    // A pop-up's rise: the same badge a little larger every frame, each size a picture of its own.
    static const Sprite badge{"badge", SpriteShape::Circle, 0, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    const CanvasView view = CanvasView::Fit(kW, kH);
    size_t most = 0, made = 0;
    for (int frame = 0; frame < 40; ++frame) {
        const float half = 200.f + frame * 12;
        const size_t side = size_t(std::lround(2 * half * view.scale)) + 4;
        made += side * side * 4;
        DrawList list;
        list.clearColor = kBg;
        list.commands = {Quad({-half, -half, 2 * half, 2 * half}, {1, 1, 1, 1}, &badge)};
        painter.Paint(list, view);
        most = std::max(most, painter.sprites().bytes());
    }
    EXPECT_GT(made, 2 * painter.sprites().budget()) << "the sizes together overflow the budget";
    EXPECT_LE(most, painter.sprites().budget());
}

TEST(SpriteCache, ALargeBoxKeepsOnePictureForEverySize) {
    static const Sprite framed{"framed", SpriteShape::RoundedRect, 40, "", {0.9f, 0.8f, 0.2f, 1}, 16, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    const CanvasView view = CanvasView::Fit(kW, kH);
    for (int frame = 0; frame < 20; ++frame) {
        const float w = 700.f + frame * 16, h = 900.f + frame * 24;
        DrawList list;
        list.clearColor = kBg;
        list.commands = {Quad({-w / 2, -h / 2, w, h}, {0.2f, 0.6f, 0.4f, 1}, &framed)};
        painter.Paint(list, view);
    }
    EXPECT_EQ(painter.sprites().painted(), 1u) << "one picture of the corners serves every size";
    EXPECT_LT(painter.sprites().bytes(), 40u * 40u * 4u);
}

TEST(SpriteCache, ATweenedSizeTakesAFewPicturesAndKeepsItsLook) {
    // The intro's rings grow by an eighth in 30 frames, one size a frame (here 176 to
    // 198 pixels, the last size 2.5 % under its step of the ladder)..
    static const Sprite ring{"ring", SpriteShape::Ring, 24, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawCommand last;
    for (int frame = 0; frame <= 30; ++frame) {
        const float side = (176.f + frame * (198.f - 176.f) / 30) / view.scale;
        DrawList list;
        list.clearColor = kBg;
        last = Quad({-side / 2, -side / 2, side, side}, {0.9f, 0.7f, 0.3f, 0.8f}, &ring);
        list.commands = {last};
        painter.Paint(list, view);
    }
    // Two exact sizes before it counts as a tween, then a step of the ladder every 3 %, each
    // painted white and made once in the ring's colour.
    EXPECT_LE(painter.sprites().painted(), 2u + 6u) << "not a picture a frame";
    EXPECT_GE(painter.sprites().painted(), 3u) << "the ladder's pictures";
    Surface direct;
    PaintTriangles(last, direct);
    auto [clear, mean] = target.Diff(direct);
    // Scaled down, its edges may move by a pixel (about twice the ring's length in pixels);
    // copied at the ladder's size unscaled they would miss by two or three.
    EXPECT_LE(clear, 1300) << "the scaled ring lies where its triangles would";
    EXPECT_LT(mean, 1.0);

    // Back at rest the ladder's picture is copied on, nothing painted again.
    const size_t painted = painter.sprites().painted();
    DrawList still;
    still.clearColor = kBg;
    still.commands = {last};
    for (int frame = 0; frame < 5; ++frame) painter.Paint(still, view);
    EXPECT_EQ(painter.sprites().painted(), painted);
}

TEST(SpriteCache, ABreathingObjectMakesNoPictureAgainWhenTheCacheIsFull) {
    // A play button that breathes 3.5 % in and out among more pictures than the budget holds:
    // a picture per ladder step would be let go each time the breath left it and made again on
    // the way back, every breath.
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    SceneObject button("ButtonPlay");
    std::vector<std::unique_ptr<SceneObject>> plates;
    Surface target;
    DrawListPainter painter(target.renderer);
    const CanvasView view = CanvasView::Fit(kW, kH);
    auto frameAt = [&](int frame) {
        DrawList list;
        list.clearColor = kBg;
        for (int i = 0; i < 8; ++i) {
            if (plates.size() <= size_t(i)) plates.push_back(std::make_unique<SceneObject>("Plate"));
            const float side = (180.f + 4 * i) / view.scale;  // their own sizes, a picture each
            list.commands.push_back(Quad({-540.f + (i % 2) * 400, -900.f + (i / 2) * 400, side, side}, {1, 1, 1, 1}, &disc));
            list.commands.back().source = plates[size_t(i)].get();
        }
        const float phase = float(frame % 22) / 22.f;  // 22 frames a breath, as at 25 frames a second
        const float side = 160.f * (1 + 0.035f * (1 - std::fabs(2 * phase - 1))) / view.scale;
        list.commands.push_back(Quad({-side / 2, -side / 2, side, side}, {0.9f, 0.3f, 0.2f, 1}, &disc));
        list.commands.back().source = &button;
        return list;
    };
    int frame = 0;
    for (; frame < 2 * 22; ++frame) painter.Paint(frameAt(frame), view);
    ASSERT_GT(painter.sprites().bytes(), painter.sprites().budget()) << "the cache must be full for this";
    const size_t painted = painter.sprites().painted();
    for (; frame < 6 * 22; ++frame) painter.Paint(frameAt(frame), view);
    EXPECT_EQ(painter.sprites().painted(), painted) << "pictures made again on later breaths";

    // At the top of the breath it still lies where its triangles would.
    const DrawList top = frameAt(11);
    Surface direct;
    PaintTriangles(top.commands.back(), direct);
    Surface cached;
    DrawListPainter alone(cached.renderer);
    DrawList only;
    only.clearColor = kBg;
    only.commands = {top.commands.back()};
    for (int f = 0; f < 3; ++f) alone.Paint(only, view);  // its tween's ladder picture, scaled
    auto [clear, mean] = cached.Diff(direct);
    EXPECT_LE(clear, 700) << "the breathing disc lies where its triangles would";
    EXPECT_LT(mean, 1.0);
}

TEST(SpriteCache, SeveralSizesOfAShapeInOneFrameAreNoTween) {
    // Letters' discs of a few sizes on one screen: each painted once at its own size, as exact
    // as a lone one.
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    Surface target;
    DrawListPainter painter(target.renderer);
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawList list;
    list.clearColor = kBg;
    for (int i = 0; i < 4; ++i) list.commands.push_back(Quad({-500.f + i * 250, -300, 100.f + i * 40, 100.f + i * 40}, {1, 1, 1, 1}, &disc));
    for (int frame = 0; frame < 6; ++frame) painter.Paint(list, view);
    EXPECT_EQ(painter.sprites().painted(), 4u);
    EXPECT_EQ(painter.sprites().entries(), 4u);
}

TEST(SpriteCache, APaintBudgetSpreadsNewPicturesOverFrames) {
    static const Sprite disc{"disc", SpriteShape::Circle, 0, "", {}, 0, false};
    static const Sprite framed{"framed", SpriteShape::RoundedRect, 40, "", {0.9f, 0.8f, 0.2f, 1}, 16, false};
    const CanvasView view = CanvasView::Fit(kW, kH);
    DrawList list;
    list.clearColor = kBg;
    for (int i = 0; i < 4; ++i) {
        list.commands.push_back(Quad({-480.f + i * 240, -600, 200, 200}, {1, 0.3f * i, 0.2f, 1}, &disc));
        list.commands.push_back(Quad({-480.f + i * 240, 200, 200, 120}, {1, 1, 1, 1}, &framed));
    }
    Surface spread, atOnce;
    DrawListPainter budgeted(spread.renderer), unlimited(atOnce.renderer);
    budgeted.sprites().SetPaintBudget(0);  // one new picture a frame
    unlimited.Paint(list, view);
    const size_t all = unlimited.sprites().painted();

    budgeted.Paint(list, view);
    EXPECT_EQ(budgeted.sprites().painted(), 1u);
    EXPECT_TRUE(budgeted.sprites().deferred());
    // Meanwhile the waiting shapes are drawn from their triangles: the frame is all there.
    EXPECT_LT(spread.Diff(atOnce).second, 1.5);
    // Later frames repaint only where shapes waited, as the window does.
    int frames = 1;
    while (budgeted.sprites().deferred() && frames < 100) {
        const std::vector<SDL_Rect> waited = budgeted.sprites().deferredRegions();
        for (const SDL_Rect& region : waited) budgeted.PaintRegion(list, view, region);
        budgeted.EndFrame(view);
        ++frames;
    }
    EXPECT_FALSE(budgeted.sprites().deferred());
    EXPECT_EQ(budgeted.sprites().painted(), all);
    EXPECT_GE(frames, int(all)) << "one picture a frame";
    EXPECT_EQ(spread.Diff(atOnce), (std::pair<int, double>{0, 0.0}))
        << "the same picture in the end: the regions held every pixel the triangles drew";
}

}  // namespace
