#include <gtest/gtest.h>

#include <cmath>

#include "platform/Camera.h"

namespace lumora {
namespace {

struct CameraCase {
    int width, height;
    Vec2 screen, world, viewport;
};

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(UiCamera, ConvertsBetweenScreenWorldAndViewport) {
    const CameraCase cases[] = {
        // 540 x 960: the design fills the screen at half scale.
        {540, 960, {270, 480}, {0, 0}, {0.5f, 0.5f}},
        {540, 960, {0, 0}, {-2.8125f, -5}, {0, 0}},
        {540, 960, {540, 960}, {2.8125f, 5}, {1, 1}},
        {540, 960, {270, 268.8f}, {0, -2.2f}, {0.5f, 0.28f}},  // the wheel's first letter
        // 800 x 800: the design is 450 wide in the middle; the canvas goes on to the edges.
        {800, 800, {400, 400}, {0, 0}, {0.5f, 0.5f}},
        {800, 800, {175, 0}, {-2.8125f, -5}, {175.f / 800.f, 0}},
        {800, 800, {0, 400}, {-5, 0}, {0, 0.5f}},
        {800, 800, {400, 128}, {0, -3.4f}, {0.5f, 0.16f}},
        // 390 x 844 (a 19.5:9 phone): matched by width, the canvas is 2337 units tall.
        {390, 844, {195, 422}, {0, 0}, {0.5f, 0.5f}},
        {390, 844, {195, 0}, {0, -1080.f * 844 / 390 / 2 / 192}, {0.5f, 0}},
        {390, 844, {195, 422 - 3.2f * 192 * 390 / 1080}, {0, -3.2f}, {0.5f, 0.5f - 3.2f * 192 * 390 / 1080 / 844}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " screen " << c.screen.x << "," << c.screen.y);
        Camera::SetScreenSize(c.width, c.height);
        ExpectNear(Camera::ScreenToWorldPoint(c.screen), c.world, "screen->world");
        ExpectNear(Camera::WorldToScreenPoint(c.world), c.screen, "world->screen");
        ExpectNear(Camera::ScreenToViewportPoint(c.screen), c.viewport, "screen->viewport");
        ExpectNear(Camera::ViewportToScreenPoint(c.viewport), c.screen, "viewport->screen");
        ExpectNear(Camera::WorldToViewportPoint(c.world), c.viewport, "world->viewport");
        ExpectNear(Camera::ViewportToWorldPoint(c.viewport), c.world, "viewport->world");
        ExpectNear(Camera::ScreenToCanvas(c.screen), c.world * Camera::kUnitsPerWorld, "screen->canvas");
    }
    Camera::SetScreenSize(1080, 1920);
}

TEST(UiCamera, TheCanvasExtendsPastTheDesignToTheScreensEdges) {
    struct Shape {
        int width, height;
        Vec2 canvas;
        float halfHeight;  // the camera's, world units
    };
    const Shape shapes[] = {
        {1080, 1920, {1080, 1920}, 5},        // the design's own shape: the numbers hold unchanged
        {540, 960, {1080, 1920}, 5},          // the same shape, fewer pixels
        {1000, 1000, {1920, 1920}, 5},        // too wide: matched by height
        {1080, 3840, {1080, 3840}, 10},       // too tall: matched by width
        {360, 800, {1080, 2400}, 6.25f},      // 20:9
        {768, 1024, {1440, 1920}, 5},         // a 3:4 tablet
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
        Camera::SetScreenSize(s.width, s.height);
        ExpectNear(Camera::CanvasSize(), s.canvas, "canvas size");
        EXPECT_NEAR(Camera::orthographicSize(), s.halfHeight, 1e-3f);
        const Rect r = Camera::CanvasScreenRect();
        EXPECT_EQ(r, (Rect{0, 0, float(s.width), float(s.height)}));
        // No insets: the safe area is the whole canvas.
        const Rect safe = Camera::SafeArea();
        EXPECT_NEAR(safe.w, s.canvas.x, 1e-2f);
        EXPECT_NEAR(safe.h, s.canvas.y, 1e-2f);
        EXPECT_NEAR(Camera::SafeTopRise(), (s.canvas.y - 1920) / 2, 1e-2f);
    }
    Camera::SetScreenSize(0, 0);  // a minimised window must not produce infinities
    EXPECT_TRUE(std::isfinite(Camera::ScreenToWorldPoint({0, 0}).x));
    EXPECT_TRUE(std::isfinite(Camera::CanvasSize().y));
    Camera::SetScreenSize(1080, 1920);
}

TEST(UiCamera, TheDesignFitsInsideTheSafeAreaCentredOnTheScreen) {
    // A 390 x 844 phone at 3 pixels a point, with a notch and a home bar.
    Camera::SetScreenSize(1170, 2532);
    Camera::SetSafeAreaInsets({141, 0, 102, 0});
    const float s = Camera::CanvasScale();
    // The wider of the two insets bounds the design on both sides of the centre.
    EXPECT_NEAR(s, std::min(1170.f / 1080, (2532.f - 2 * 141) / 1920), 1e-5f);
    const Rect safe = Camera::SafeArea();
    EXPECT_GE(safe.y + safe.h, 960 - 1e-3f);
    EXPECT_LE(safe.y, -960 + 1e-3f);
    EXPECT_NEAR(safe.y + safe.h, Camera::CanvasSize().y / 2 - 141 / s, 1e-2f);
    EXPECT_NEAR(Camera::SafeTopRise(), safe.y + safe.h - 960, 1e-3f);
    EXPECT_NEAR(Camera::SafeBottomDrop(), -960 - safe.y, 1e-3f);
    // World (0, 0) stays the screen's centre.
    ExpectNear(Camera::WorldToScreenPoint({0, 0}), {585, 1266}, "centre");
    // Insets that would leave nothing are held to a quarter of the screen each.
    Camera::SetSafeAreaInsets({5000, 5000, 0, 0});
    EXPECT_GT(Camera::CanvasScale(), 0);
    EXPECT_NEAR(Camera::safeAreaInsets().top, 2532 / 4.f, 1e-3f);
    Camera::SetSafeAreaInsets({});
    Camera::SetScreenSize(1080, 1920);
}

}  // namespace
}  // namespace lumora
