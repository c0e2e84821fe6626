#pragma once
#include "platform/Math2D.h"

namespace lumora {

// The orthographic main camera. Half-height 5 world units centred at (0, 0): the view is
// 5.625 x 10 world units and one world unit is 192 canvas units. The 1080 x 1920 canvas is fit
// into the screen with letterbox bars. Screen: pixels, origin lower-left. Viewport: 0..1 over
// the canvas area (not the bars).
class Camera {
public:
    static constexpr float kCanvasWidth = 1080.f;
    static constexpr float kCanvasHeight = 1920.f;
    static constexpr float kOrthographicSize = 5.f;
    static constexpr float kUnitsPerWorld = 192.f;  // canvas units per world unit

    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
    // Canvas scale (pixels per canvas unit) and the canvas rectangle on screen.
    static float CanvasScale();
    static Rect CanvasScreenRect();

    static Vec2 ScreenToWorldPoint(Vec2 screen);
    static Vec2 WorldToScreenPoint(Vec2 world);
    static Vec2 ScreenToViewportPoint(Vec2 screen);
    static Vec2 ViewportToScreenPoint(Vec2 viewport);
    static Vec2 WorldToViewportPoint(Vec2 world);
    static Vec2 ViewportToWorldPoint(Vec2 viewport);
    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);
    static Vec2 WorldToCanvas(Vec2 world) { return world * kUnitsPerWorld; }
    static Vec2 CanvasToWorld(Vec2 canvas) { return canvas / kUnitsPerWorld; }
};

}  // namespace lumora
