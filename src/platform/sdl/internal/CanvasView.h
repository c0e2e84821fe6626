#pragma once
#include "platform/Camera.h"
#include "platform/Math2D.h"

namespace lumora {

// Where the canvas lands in a target of some pixel size: the 1080 x 1920 design fit inside the
// safe area, centred, the canvas reaching to the target's edges around it. Pixel coordinates
// here are SDL's (origin top-left, y down).
struct CanvasView {
    float scale = 1;              // pixels per canvas unit
    float centerX = 0, centerY = 0;  // pixel position of the canvas centre
    int width = 0, height = 0;    // target size in pixels

    static CanvasView Fit(int width, int height) {
        CanvasView v;
        v.width = width;
        v.height = height;
        v.scale = Camera::FitScale(width, height, Camera::safeAreaInsets());
        v.centerX = width * 0.5f;
        v.centerY = height * 0.5f;
        return v;
    }
    Vec2 ToPixels(Vec2 canvas) const { return {centerX + canvas.x * scale, centerY - canvas.y * scale}; }
    // The canvas area in pixels: left, top, width, height (the whole target).
    Rect CanvasPixels() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    // The whole canvas in canvas units, centred.
    Rect CanvasUnits() const {
        const float w = width / scale, h = height / scale;
        return {-w / 2, -h / 2, w, h};
    }
};

}  // namespace lumora
