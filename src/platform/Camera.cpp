/*
 * Converts points between screen pixels, canvas units, world units and the 0 to 1 viewport.
 * Conversions that involve the screen work out scale and bars from the stored size on each call,
 * so SetScreenSize takes effect at once. Canvas and world share an origin at the canvas centre,
 * while the viewport starts at its lower-left corner.
 */
#include "platform/Camera.h"

#include <algorithm>

#include "platform/EngineContext.h"

namespace lumora {

namespace {
// The headless backend's virtual screen is the canvas itself.
struct Screen {
    int width = 1080;
    int height = 1920;
};

Screen& S() { return EngineContext::Current().Get<Screen>(EngineContext::Part::Camera); }
}  // namespace

void Camera::SetScreenSize(int width, int height) {
    // A minimised window reports 0 x 0; keep the conversions finite.
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
}

int Camera::screenWidth() { return S().width; }
int Camera::screenHeight() { return S().height; }

float Camera::CanvasScale() {
    return std::min(S().width / kCanvasWidth, S().height / kCanvasHeight);
}

Rect Camera::CanvasScreenRect() {
    float s = CanvasScale();
    float w = kCanvasWidth * s, h = kCanvasHeight * s;
    // Spare space is split evenly between both sides: a 1080 x 2400 screen gives scale 1 and a
    // 1080 x 1920 rectangle at (0, 240).
    return {(S().width - w) * 0.5f, (S().height - h) * 0.5f, w, h};
}

Vec2 Camera::ScreenToCanvas(Vec2 screen) {
    Rect r = CanvasScreenRect();
    return (screen - r.Center()) / CanvasScale();
}

Vec2 Camera::CanvasToScreen(Vec2 canvas) {
    return CanvasScreenRect().Center() + canvas * CanvasScale();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) { return CanvasToWorld(ScreenToCanvas(screen)); }
Vec2 Camera::WorldToScreenPoint(Vec2 world) { return CanvasToScreen(WorldToCanvas(world)); }

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) {
    Rect r = CanvasScreenRect();
    return {(screen.x - r.x) / r.w, (screen.y - r.y) / r.h};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) {
    Rect r = CanvasScreenRect();
    return {r.x + viewport.x * r.w, r.y + viewport.y * r.h};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) {
    Vec2 c = WorldToCanvas(world);
    // Adding 0.5 moves the origin from centre to corner: world y 5 is canvas y 960, so viewport y
    // 1.
    return {c.x / kCanvasWidth + 0.5f, c.y / kCanvasHeight + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) {
    Vec2 c{(viewport.x - 0.5f) * kCanvasWidth, (viewport.y - 0.5f) * kCanvasHeight};
    return CanvasToWorld(c);
}

}  // namespace lumora
