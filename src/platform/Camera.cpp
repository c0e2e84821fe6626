#include "platform/Camera.h"

#include <algorithm>

#include "platform/EngineContext.h"

namespace lumora {

namespace {
// The headless backend's virtual screen is the design itself.
struct Screen {
    int width = 1080;
    int height = 1920;
    SafeAreaInsets insets;
};

Screen& S() { return EngineContext::Current().Get<Screen>(EngineContext::Part::Camera); }

// Insets that leave at least half of each dimension to the game.
SafeAreaInsets Limited(const SafeAreaInsets& in, int width, int height) {
    auto limit = [](float v, float most) { return std::clamp(v, 0.f, most); };
    const float w = width * 0.25f, h = height * 0.25f;
    return {limit(in.top, h), limit(in.right, w), limit(in.bottom, h), limit(in.left, w)};
}
}  // namespace

void Camera::SetScreenSize(int width, int height) {
    // A minimised window reports 0 x 0; keep the conversions finite.
    S().width = std::max(width, 1);
    S().height = std::max(height, 1);
}

void Camera::SetSafeAreaInsets(const SafeAreaInsets& insets) { S().insets = insets; }

int Camera::screenWidth() { return S().width; }
int Camera::screenHeight() { return S().height; }
SafeAreaInsets Camera::safeAreaInsets() { return Limited(S().insets, S().width, S().height); }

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

float Camera::CanvasScale() { return FitScale(S().width, S().height, S().insets); }

Rect Camera::CanvasScreenRect() { return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)}; }

Vec2 Camera::CanvasSize() {
    const float s = CanvasScale();
    return {S().width / s, S().height / s};
}

SafeAreaInsets Camera::SafeAreaCanvasInsets() {
    const float s = CanvasScale();
    const SafeAreaInsets in = safeAreaInsets();
    return {in.top / s, in.right / s, in.bottom / s, in.left / s};
}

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
