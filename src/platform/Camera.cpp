#include "platform/Camera.h"

#include <algorithm>

#include "platform/EngineContext.h"

namespace lumora {

namespace {
// The headless backend's virtual screen is the design itself.
// What follows from the size and insets is kept: transforms read the canvas size many times a frame.
struct Screen {
    int width = 1080;
    int height = 1920;
    SafeAreaInsets insets;
    float scale = 1;
    Vec2 canvasSize{Camera::kCanvasWidth, Camera::kCanvasHeight};
    SafeAreaInsets limited;       // insets in pixels, at most a quarter of the screen each
    SafeAreaInsets canvasInsets;  // the same in canvas units
};

Screen& S() { return EngineContext::Current().Get<Screen>(EngineContext::Part::Camera); }

// Insets that leave at least half of each dimension to the game.
SafeAreaInsets Limited(const SafeAreaInsets& in, int width, int height) {
    auto limit = [](float v, float most) { return std::clamp(v, 0.f, most); };
    const float w = width * 0.25f, h = height * 0.25f;
    return {limit(in.top, h), limit(in.right, w), limit(in.bottom, h), limit(in.left, w)};
}
void Refresh(Screen& s) {
    s.limited = Limited(s.insets, s.width, s.height);
    s.scale = Camera::FitScale(s.width, s.height, s.insets);
    s.canvasSize = {s.width / s.scale, s.height / s.scale};
    s.canvasInsets = {s.limited.top / s.scale, s.limited.right / s.scale, s.limited.bottom / s.scale,
                      s.limited.left / s.scale};
}
}  // namespace

void Camera::SetScreenSize(int width, int height) {
    // A minimised window reports 0 x 0; keep the conversions finite.
    Screen& s = S();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    Refresh(s);
}

void Camera::SetSafeAreaInsets(const SafeAreaInsets& insets) {
    Screen& s = S();
    s.insets = insets;
    Refresh(s);
}

int Camera::screenWidth() { return S().width; }
int Camera::screenHeight() { return S().height; }
SafeAreaInsets Camera::safeAreaInsets() { return S().limited; }

float Camera::FitScale(int width, int height, const SafeAreaInsets& insets) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const SafeAreaInsets in = Limited(insets, width, height);
    // The design stays centred on the screen (the camera looks at (0, 0)), so the wider inset
    // of each pair bounds it on both sides.
    const float halfW = width * 0.5f - std::max(in.left, in.right);
    const float halfH = height * 0.5f - std::max(in.top, in.bottom);
    return std::min(2 * halfW / kCanvasWidth, 2 * halfH / kCanvasHeight);
}

float Camera::CanvasScale() { return S().scale; }

Rect Camera::CanvasScreenRect() { return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)}; }

Vec2 Camera::CanvasSize() { return S().canvasSize; }

SafeAreaInsets Camera::SafeAreaCanvasInsets() { return S().canvasInsets; }

Rect Camera::InsetBySafeArea(const Rect& r) {
    const SafeAreaInsets in = SafeAreaCanvasInsets();
    return {r.x + in.left, r.y + in.bottom, std::max(0.f, r.w - in.left - in.right),
            std::max(0.f, r.h - in.top - in.bottom)};
}

Rect Camera::SafeArea() {
    const Vec2 size = CanvasSize();
    const SafeAreaInsets in = SafeAreaCanvasInsets();
    return {-size.x / 2 + in.left, -size.y / 2 + in.bottom, size.x - in.left - in.right, size.y - in.top - in.bottom};
}

float Camera::SafeTopRise() {
    const Rect safe = SafeArea();
    return std::max(0.f, safe.y + safe.h - kCanvasHeight / 2);
}

float Camera::SafeBottomDrop() { return std::max(0.f, -kCanvasHeight / 2 - SafeArea().y); }

float Camera::orthographicSize() { return CanvasSize().y / 2 / kUnitsPerWorld; }

Vec2 Camera::ScreenToCanvas(Vec2 screen) {
    const Vec2 centre{S().width * 0.5f, S().height * 0.5f};
    return (screen - centre) / CanvasScale();
}

Vec2 Camera::CanvasToScreen(Vec2 canvas) {
    const Vec2 centre{S().width * 0.5f, S().height * 0.5f};
    return centre + canvas * CanvasScale();
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) { return CanvasToWorld(ScreenToCanvas(screen)); }
Vec2 Camera::WorldToScreenPoint(Vec2 world) { return CanvasToScreen(WorldToCanvas(world)); }

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) {
    return {screen.x / static_cast<float>(S().width), screen.y / static_cast<float>(S().height)};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) {
    return {viewport.x * static_cast<float>(S().width), viewport.y * static_cast<float>(S().height)};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) {
    const Vec2 c = WorldToCanvas(world), size = CanvasSize();
    return {c.x / size.x + 0.5f, c.y / size.y + 0.5f};
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) {
    const Vec2 size = CanvasSize();
    return CanvasToWorld({(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y});
}

}  // namespace lumora
