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
        // 540 x 960: the canvas fills the screen at half scale.
        {540, 960, {270, 480}, {0, 0}, {0.5f, 0.5f}},
        {540, 960, {0, 0}, {-2.8125f, -5}, {0, 0}},
        {540, 960, {540, 960}, {2.8125f, 5}, {1, 1}},
        {540, 960, {270, 268.8f}, {0, -2.2f}, {0.5f, 0.28f}},  // the wheel's first letter
        // 800 x 800: the canvas is 450 wide, with 175-pixel bars left and right.
        {800, 800, {400, 400}, {0, 0}, {0.5f, 0.5f}},
        {800, 800, {175, 0}, {-2.8125f, -5}, {0, 0}},
        {800, 800, {625, 800}, {2.8125f, 5}, {1, 1}},
        {800, 800, {0, 400}, {-5, 0}, {-175.f / 450.f, 0.5f}},  // inside the left bar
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

TEST(UiCamera, LetterboxRectangle) {
    Camera::SetScreenSize(1000, 1000);  // too wide: bars left and right
    EXPECT_FLOAT_EQ(Camera::CanvasScale(), 1000.f / 1920.f);
    Rect r = Camera::CanvasScreenRect();
    EXPECT_NEAR(r.w, 562.5f, 1e-3f);
    EXPECT_NEAR(r.x, 218.75f, 1e-3f);
    EXPECT_NEAR(r.y, 0, 1e-3f);
    Camera::SetScreenSize(1080, 3840);  // too tall: bars top and bottom
    r = Camera::CanvasScreenRect();
    EXPECT_NEAR(r.y, 960, 1e-3f);
    EXPECT_NEAR(r.h, 1920, 1e-3f);
    Camera::SetScreenSize(0, 0);  // a minimised window must not produce infinities
    EXPECT_TRUE(std::isfinite(Camera::ScreenToWorldPoint({0, 0}).x));
    Camera::SetScreenSize(1080, 1920);
}

}  // namespace
}  // namespace lumora
