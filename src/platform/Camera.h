#pragma once
#include "platform/Math2D.h"

namespace lumora {

// Edges of the screen that a notch, a rounded corner or a system bar may cover, in pixels.
struct SafeAreaInsets {
    float top = 0, right = 0, bottom = 0, left = 0;
    constexpr bool operator==(const SafeAreaInsets&) const = default;
};

// The orthographic main camera. The design is a 1080 x 1920 portrait canvas; at that shape the
// camera's half-height is 5 world units centred at (0, 0): the view is 5.625 x 10 world units
// and one world unit is 192 canvas units. The design is scaled to fit inside the safe area,
// centred on the screen, and the canvas extends beyond it to the screen's edges (a taller phone
// gets a taller canvas, a tablet a wider one): no bars. Screen: pixels, origin lower-left.
// Viewport: 0..1 over the whole screen. Canvas: units from the screen's centre.
class Camera {
public:
    static constexpr float kCanvasWidth = 1080.f;   // the design's width
    static constexpr float kCanvasHeight = 1920.f;  // the design's height
    static constexpr float kOrthographicSize = 5.f;
    static constexpr float kUnitsPerWorld = 192.f;  // canvas units per world unit

    static void SetScreenSize(int width, int height);
    // Insets beyond the screen's half are taken as half: some of the design always shows.
    static void SetSafeAreaInsets(const SafeAreaInsets& insets);
    static int screenWidth();
    static int screenHeight();
    static SafeAreaInsets safeAreaInsets();
    // Pixels per canvas unit for a screen of that size: the largest that keeps the design,
    // centred on the screen, inside the safe area.
    static float FitScale(int width, int height, const SafeAreaInsets& insets);
    // Canvas scale (pixels per canvas unit) and the canvas rectangle on screen (all of it).
    static float CanvasScale();
    static Rect CanvasScreenRect();
    // The whole canvas, and the part of it inside the safe area (canvas units, centred).
    static Vec2 CanvasSize();
    static Rect SafeArea();
    // How far the safe area's edges stand inside the canvas's edges (canvas units).
    static SafeAreaInsets SafeAreaCanvasInsets();
    // A rectangle (canvas units) with the safe area's insets taken off its edges: over the whole
    // canvas, the safe area; the rectangle an object anchored to the safe area anchors in.
    static Rect InsetBySafeArea(const Rect& r);
    // How far above a design-top object sits when pinned to the safe top (and below for the
    // bottom): the room the canvas gives beyond the design on that side, inside the safe area.
    static float SafeTopRise();
    static float SafeBottomDrop();
    // The camera's half-height in world units: 5 at the design's shape, more on a taller screen.
    static float orthographicSize();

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
