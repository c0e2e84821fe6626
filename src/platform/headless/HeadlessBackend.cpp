#include "platform/headless/HeadlessBackend.h"

#include <cstdio>

#include "platform/Camera.h"
#include "platform/EngineContext.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"

namespace lumora {

namespace {
HeadlessBackend::Rasterizer& InstalledRasterizer() {
    return EngineContext::Current().Get<HeadlessBackend::Rasterizer>(EngineContext::Part::Rasterizer);
}

const char* KindName(DrawCommand::Kind k) {
    switch (k) {
        case DrawCommand::Kind::Sprite: return "sprite";
        case DrawCommand::Kind::Text: return "text";
        case DrawCommand::Kind::Line: return "line";
        case DrawCommand::Kind::Particle: return "particle";
    }
    return "?";
}
}  // namespace

HeadlessBackend::HeadlessBackend() {
    // The virtual screen takes the canvas size before any frame runs, because BeginFrame converts
    // pointer positions with Camera::CanvasToScreen.
    Camera::SetScreenSize(static_cast<int>(Camera::kCanvasWidth), static_cast<int>(Camera::kCanvasHeight));
}

float HeadlessBackend::BeginFrame(InputState& input) {
    // Starting from a fresh state makes pointerDown, pointerUp, keys and text last a single frame;
    // only the pointer's held state and position are copied back in.
    input = InputState{};
    input.pointerHeld = held_.pointerHeld;
    input.pointerPosition = held_.pointerPosition;
    if (!queue_.empty()) {
        // Moved out before pop_front, which destroys the queue's own element.
        Event e = std::move(queue_.front());
        queue_.pop_front();
        switch (e.type) {
            case Event::Type::Down:
                input.pointerDown = input.pointerHeld = true;
                input.pointerPosition = Camera::CanvasToScreen(e.canvas);
                break;
            case Event::Type::Move:
                // A move counts as held even without an earlier Down, and the pointer then stays
                // held until an Up.
                input.pointerHeld = true;
                input.pointerPosition = Camera::CanvasToScreen(e.canvas);
                break;
            case Event::Type::Up:
                input.pointerUp = true;
                input.pointerHeld = false;
                input.pointerPosition = Camera::CanvasToScreen(e.canvas);
                break;
            case Event::Type::Back: input.keyDown[static_cast<int>(Key::Back)] = true; break;
            case Event::Type::Type: input.typedText = e.text; break;
            case Event::Type::Scroll: input.scrollWheel = e.steps; break;
            case Event::Type::Pause:
                // paused is not carried to the next frame, so the change has to be picked up in
                // the frame where pauseChanged is set.
                input.pauseChanged = true;
                input.paused = e.paused;
                break;
        }
    }
    held_.pointerHeld = input.pointerHeld;
    held_.pointerPosition = input.pointerPosition;
    return kStep;
}

void HeadlessBackend::Draw(const DrawList& list) { shown_ = &list; }

void HeadlessBackend::SetRasterizer(Rasterizer rasterizer) { InstalledRasterizer() = std::move(rasterizer); }

std::string HeadlessBackend::Describe(const DrawList& list) {
    std::string out;
    char buf[256];
    for (const DrawCommand& c : list.commands) {
        // Corners 0 and 2 are the lower-left and upper-right ones, enough to give the extent of an
        // unrotated rectangle.
        const Vec2 ll = c.corners[0], ur = c.corners[2];
        // snprintf cuts this part at 255 characters; the sprite name and text are appended to the
        // string afterwards and have no such limit.
        std::snprintf(buf, sizeof buf, "%s %s (%.1f,%.1f)-(%.1f,%.1f) rgba(%.2f,%.2f,%.2f,%.2f)", KindName(c.kind),
                      c.source ? c.source->name.c_str() : "-", ll.x, ll.y, ur.x, ur.y, c.color.r, c.color.g,
                      c.color.b, c.color.a);
        out += buf;
        if (c.sprite) out += " sprite=" + c.sprite->name;
        if (!c.text.empty()) out += " \"" + c.text + "\"";
        if (!c.points.empty()) out += " points=" + std::to_string(c.points.size());
        out += '\n';
    }
    return out;
}

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
    const int w = Camera::screenWidth(), h = Camera::screenHeight();
    if (const Rasterizer& r = InstalledRasterizer()) return r(lastDrawList(), w, h, path);
    return Resources::WriteFile(path, Describe(lastDrawList()));
}

// The braces fill Event's fields in declared order: type, canvas, text, steps, paused. Reordering
// those fields means changing these seven methods too.
void HeadlessBackend::PointerDown(Vec2 canvas) { queue_.push_back({Event::Type::Down, canvas, {}, 0, false}); }
void HeadlessBackend::PointerMove(Vec2 canvas) { queue_.push_back({Event::Type::Move, canvas, {}, 0, false}); }
void HeadlessBackend::PointerUp(Vec2 canvas) { queue_.push_back({Event::Type::Up, canvas, {}, 0, false}); }
void HeadlessBackend::PressBack() { queue_.push_back({Event::Type::Back, {}, {}, 0, false}); }
void HeadlessBackend::Type(const std::string& text) { queue_.push_back({Event::Type::Type, {}, text, 0, false}); }
void HeadlessBackend::Scroll(float steps) { queue_.push_back({Event::Type::Scroll, {}, {}, steps, false}); }
void HeadlessBackend::SetPaused(bool paused) { queue_.push_back({Event::Type::Pause, {}, {}, 0, paused}); }

}  // namespace lumora
