#pragma once
#include "platform/Camera.h"
#include "platform/Math2D.h"

namespace lumora {

// Where the 1080 x 1920 canvas lands in a target of some pixel size: fit inside with letterbox
// bars, centred. Pixel coordinates here are SDL's (origin top-left, y down).
struct CanvasView {
    float scale = 1;              // pixels per canvas unit
    float centerX = 0, centerY = 0;  // pixel position of the canvas centre
    int width = 0, height = 0;    // target size in pixels

    static CanvasView Fit(int width, int height) {
        CanvasView v;
        v.width = width;
        v.height = height;
        v.scale = std::min(width / Camera::kCanvasWidth, height / Camera::kCanvasHeight);
        v.centerX = width * 0.5f;
        v.centerY = height * 0.5f;
        return v;
    }
    Vec2 ToPixels(Vec2 canvas) const { return {centerX + canvas.x * scale, centerY - canvas.y * scale}; }
    // The canvas area in pixels: left, top, width, height.
    Rect CanvasPixels() const {
        float w = Camera::kCanvasWidth * scale, h = Camera::kCanvasHeight * scale;
        return {centerX - w / 2, centerY - h / 2, w, h};
    }
};

}  // namespace lumora
