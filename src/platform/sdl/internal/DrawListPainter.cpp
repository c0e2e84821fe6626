#include "platform/sdl/internal/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/IconPen.h"
#include "platform/sdl/internal/DirtyRegion.h"
#include "platform/sdl/internal/IconPainter.h"
#include "platform/sdl/internal/ShapePainter.h"
#include "platform/sdl/internal/UnderLayer.h"

namespace lumora {

namespace {

// Flips y and rounds outward so partly covered pixels count. A 10 x 10 rectangle at the canvas
// origin, with scale 0.25 and centre (270, 480), spans 270 to 272.5 across and 477.5 to 480 down,
// giving {270, 477, 3, 3}.
SDL_Rect ToPixelRect(const Rect& canvas, const CanvasView& view) {
    Vec2 topLeft = view.ToPixels({canvas.x, canvas.y + canvas.h});
    Vec2 bottomRight = view.ToPixels({canvas.x + canvas.w, canvas.y});
    int x0 = static_cast<int>(std::floor(topLeft.x)), y0 = static_cast<int>(std::floor(topLeft.y));
    int x1 = static_cast<int>(std::ceil(bottomRight.x)), y1 = static_cast<int>(std::ceil(bottomRight.y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

// Exact comparison, without tolerance. DirtyRegion leaves commands that match here unpainted, so a
// field that affects the look has to be compared. `source` is left out: the same look from another
// object is still the same.
bool DrawListPainter::SameCommand(const DrawCommand& x, const DrawCommand& y) {
    if (x.kind != y.kind || x.sprite != y.sprite || !(x.color == y.color) || x.rotation != y.rotation ||
        x.fillAmount != y.fillAmount || x.fillMethod != y.fillMethod || x.text != y.text ||
        x.fontSize != y.fontSize || x.alignH != y.alignH || x.alignV != y.alignV || x.bold != y.bold ||
        x.points != y.points || x.pointColors != y.pointColors || x.width != y.width || !(x.clip == y.clip))
        return false;
    for (int k = 0; k < 4; ++k)
        if (!(x.corners[k] == y.corners[k])) return false;
    return true;
}

// Order counts: the same commands in another order are a different drawing, since overlaps would
// change.
bool DrawListPainter::SameDrawing(const DrawList& a, const DrawList& b) {
    if (!(a.clearColor == b.clearColor) || a.commands.size() != b.commands.size()) return false;
    for (size_t i = 0; i < a.commands.size(); ++i)
        if (!SameCommand(a.commands[i], b.commands[i])) return false;
    return true;
}

void DrawListPainter::ApplyClip(const Rect& canvasClip, const CanvasView& view) {
    SDL_Rect canvas{0, 0, view.width, view.height};
    if (limited_) {
        SDL_Rect limited;
        if (!SDL_IntersectRect(&canvas, &limit_, &limited)) limited = {canvas.x, canvas.y, 0, 0};
        canvas = limited;
    }
    SDL_Rect want = canvas;
    if (canvasClip.w > 0 && canvasClip.h > 0) {
        SDL_Rect c = ToPixelRect(canvasClip, view);
        if (!SDL_IntersectRect(&canvas, &c, &want)) want = {canvas.x, canvas.y, 0, 0};
    }
    if (want.x == clip_.x && want.y == clip_.y && want.w == clip_.w && want.h == clip_.h) return;
    batch_.Flush();
    clip_ = want;
    if (want.w == 0 || want.h == 0) {
        // SDL treats an empty clip as none: park it on a single pixel outside the target.
        SDL_Rect nowhere{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &nowhere);
    } else {
        SDL_RenderSetClipRect(renderer_, &want);
    }
}

void DrawListPainter::PaintShapes(TriangleBatch& batch, const CanvasView& view, const DrawCommand& cmd,
                                  const QuadFrame& frame) {
    ShapePainter shapes(batch, view);
    const Sprite* s = cmd.sprite;
    if (s && s->shape == SpriteShape::Icon) {
        IconPainter icons(shapes, frame, cmd.color, IconPen::DetailColor(s, cmd.color));
        icons.Draw(s->text);
        return;
    }
    shapes.DrawShape(cmd, frame);
}

// Tries the cheapest fitting route in turn: glyphs go to text_, then sprites_ may take the
// command, and whatever it declines is built from triangles.
void DrawListPainter::PaintSprite(const DrawCommand& cmd, const Vec2 corners[4], const CanvasView& view) {
    QuadFrame frame;
    if (!QuadFrame::From(corners, frame) || cmd.color.a <= 0) return;
    const Sprite* s = cmd.sprite;
    if (s && s->shape == SpriteShape::Glyph) {
        // text_ draws outside the batch, so earlier triangles must go out first to stay
        // underneath.
        batch_.Flush();
        text_.DrawGlyph(s->text, frame, view, cmd.color);
        return;
    }
    if (sprites_.Draw(cmd, frame, view, batch_)) return;
    PaintShapes(batch_, view, cmd, frame);
}

void DrawListPainter::ClearAll(Color color, Uint8 alpha) {
    // The bars round the canvas take the scene's clear colour, not black.
    const SDL_Color bg = TriangleBatch::ToSdl(color);
    limited_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, alpha);
    SDL_RenderClear(renderer_);
}

void DrawListPainter::Paint(const DrawList& list, const CanvasView& view) {
    ClearAll(list.clearColor, 255);
    PaintCommands(list, view);
    EndFrame(view);
}

void DrawListPainter::PaintTransparent(const DrawList& list, const CanvasView& view) {
    ClearAll(Color{0, 0, 0, 0}, 0);
    PaintCommands(list, view, false);
    EndFrame(view);
}

void DrawListPainter::PaintRegion(const DrawList& list, const CanvasView& view, const SDL_Rect& region) {
    PaintLimited(list, view, region, list.commands.size(), nullptr);
}

void DrawListPainter::PaintRegion(const DrawList& list, const CanvasView& view, const SDL_Rect& region,
                                  const UnderLayer& under) {
    PaintLimited(list, view, region, list.commands.size(), &under);
}

void DrawListPainter::PaintUnder(const DrawList& list, const CanvasView& view, const SDL_Rect& region, size_t end) {
    PaintLimited(list, view, region, std::min(end, list.commands.size()), nullptr);
}

void DrawListPainter::PaintLimited(const DrawList& list, const CanvasView& view, const SDL_Rect& region, size_t end,
                                   const UnderLayer* under) {
    if (region.w <= 0 || region.h <= 0) return;
    limited_ = true;
    limit_ = region;
    // Under the last opaque command that covers the whole region nothing shows: start there.
    // The lower layers' picture already holds everything below its end.
    const size_t lowest = under ? std::min(under->end(), end) : 0;
    size_t first = end;
    while (first > lowest) {
        SDL_Rect inner;
        if (DirtyRegion::OpaqueInterior(list.commands[first - 1], view, inner) && DirtyRegion::Contains(inner, region))
            break;
        --first;
    }
    if (first > lowest) {
        PaintCommands(list, view, false, first - 1, end);
    } else if (under) {
        SDL_RenderSetClipRect(renderer_, &region);
        clip_ = region;
        under->CopyTo(region);
        PaintCommands(list, view, false, lowest, end);
    } else {
        // Clearing ignores the clip rectangle: blank only the region, bars included.
        SDL_RenderSetClipRect(renderer_, &region);
        clip_ = region;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const SDL_Color bg = TriangleBatch::ToSdl(list.clearColor);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(renderer_, &region);
        PaintCommands(list, view, true, 0, end);
    }
    limited_ = false;
}

void DrawListPainter::PaintCommands(const DrawList& list, const CanvasView& view, bool background, size_t from,
                                    size_t end) {
    if (background) {
        Rect area = view.CanvasPixels();
        SDL_FRect canvasRect{area.x, area.y, area.w, area.h};
        SDL_Color bg = TriangleBatch::ToSdl(list.clearColor);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRectF(renderer_, &canvasRect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    ShapePainter shapes(batch_, view);
    end = std::min(end, list.commands.size());
    for (size_t k = from; k < end; ++k) {
        const DrawCommand& cmd = list.commands[k];
        // Outside the region a command paints nothing: skip building its triangles.
        if (limited_ && !DirtyRegion::Intersects(DirtyRegion::Bounds(cmd, view), limit_)) continue;
        ApplyClip(cmd.clip, view);
        switch (cmd.kind) {
            case DrawCommand::Kind::Sprite: PaintSprite(cmd, cmd.corners, view); break;
            case DrawCommand::Kind::Text: {
                QuadFrame frame;
                if (!QuadFrame::From(cmd.corners, frame)) break;
                batch_.Flush();
                text_.DrawText(cmd, frame, view);
                break;
            }
            case DrawCommand::Kind::Line: shapes.DrawLine(cmd.points, cmd.pointColors, cmd.color, cmd.width); break;
            case DrawCommand::Kind::Particle:
                for (size_t i = 0; i < cmd.points.size(); ++i) {
                    Color c = i < cmd.pointColors.size() ? cmd.pointColors[i] : cmd.color;
                    if (cmd.sprite) {
                        float h = cmd.width / 2;
                        Vec2 p = cmd.points[i];
                        Vec2 quad[4] = {{p.x - h, p.y - h}, {p.x - h, p.y + h}, {p.x + h, p.y + h}, {p.x + h, p.y - h}};
                        DrawCommand one;
                        one.sprite = cmd.sprite;
                        one.color = c;
                        PaintSprite(one, quad, view);
                    } else if (!sprites_.DrawDot(cmd.points[i], cmd.width, TriangleBatch::ToSdl(c), view, batch_)) {
                        shapes.DrawDot(cmd.points[i], cmd.width, TriangleBatch::ToSdl(c));
                    }
                }
                break;
        }
    }
    batch_.Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = {-1, -1, -1, -1};  // none: the next command's clip is set again
}

void DrawListPainter::EndFrame(const CanvasView& view) {
    text_.EndFrame(view.width, view.height);
    sprites_.EndFrame(view.width, view.height);
}

}  // namespace lumora
