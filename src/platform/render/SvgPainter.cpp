/*
 * Builds an SVG document from a draw list. Write takes the commands in order, since later SVG
 * elements paint over earlier ones, and gives up at the first one it cannot reproduce. Each drawn
 * command becomes a group whose matrix places the sprite's rectangle, and Shape fills that group
 * with plain elements or through an SvgIconPen and the registered painter. `svg` is assigned only
 * at the end, so a refusal leaves it unchanged.
 */
#include "platform/render/SvgPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/IconRegistry.h"
#include "platform/render/SvgIconPen.h"

namespace lumora {

namespace {

using N = SvgIconPen;

// Takes finished paint attributes, so the same helper serves filled discs and stroked rings.
std::string Ellipse(float cx, float cy, float rx, float ry, const std::string& paint) {
    return "<ellipse cx=\"" + N::Num(cx) + "\" cy=\"" + N::Num(cy) + "\" rx=\"" + N::Num(rx) + "\" ry=\"" +
           N::Num(ry) + "\"" + paint + "/>\n";
}

std::string Box(float inset, float w, float h, float radius, Color c) {
    std::string s = "<rect x=\"" + N::Num(inset) + "\" y=\"" + N::Num(inset) + "\" width=\"" +
                    N::Num(w - 2 * inset) + "\" height=\"" + N::Num(h - 2 * inset) + "\"";
    // The inner corner loses the inset so that it stays concentric with the outline: radius 12
    // with inset 3 gives 9. At zero or below the corners are square.
    const float r = std::min(radius - inset, std::min(w, h) / 2 - inset);
    if (r > 0) s += " rx=\"" + N::Num(r) + "\"";
    return s + N::Paint(c) + "/>\n";
}

// One sprite in the coordinates of its own rectangle (w x h, origin lower-left, y up).
bool Shape(const DrawCommand& cmd, float w, float h, std::string& out, std::string* error) {
    const Sprite* s = cmd.sprite;
    const SpriteShape shape = s ? s->shape : SpriteShape::Rect;
    Color second = s ? s->secondary : Color{0, 0, 0, 0};
    second.a *= cmd.color.a;  // fades with the image, as on screen
    // Without a visible outline the inset stays 0, and the main colour fills the whole rectangle.
    const bool outlined = s && s->outline > 0 && second.a > 0;
    const float inset = outlined ? s->outline : 0;
    switch (shape) {
        case SpriteShape::Ring: {
            const float t = s->radius > 0 ? s->radius : std::min(w, h) * 0.1f;
            // A stroke straddles its path, so the radii shrink by half the thickness to keep the
            // outer edge inside the rectangle: w 100 and t 10 give rx 45.
            out += Ellipse(w / 2, h / 2, w / 2 - t / 2, h / 2 - t / 2,
                           " fill=\"none\" stroke-width=\"" + N::Num(t) + "\"" + N::Paint(cmd.color, "stroke"));
            return true;
        }
        case SpriteShape::Circle:
            // The outline is a full-size shape in the second colour, with the smaller main shape
            // painted over its middle.
            if (outlined) out += Ellipse(w / 2, h / 2, w / 2, h / 2, N::Paint(second));
            // When the outline is at least half the width or height, no main shape is left to
            // draw.
            if (w / 2 > inset && h / 2 > inset)
                out += Ellipse(w / 2, h / 2, w / 2 - inset, h / 2 - inset, N::Paint(cmd.color));
            return true;
        case SpriteShape::Rect:
        case SpriteShape::RoundedRect: {
            const float radius = shape == SpriteShape::RoundedRect ? s->radius : 0;
            if (outlined) out += Box(0, w, h, radius, second);
            if (w > 2 * inset && h > 2 * inset) out += Box(inset, w, h, radius, cmd.color);
            return true;
        }
        case SpriteShape::Icon: {
            // The sprite is non-null here, because a missing one is treated as Rect. The pen
            // appends straight to `out`.
            SvgIconPen pen(out, w, h, cmd.color, IconPen::DetailColor(s, cmd.color));
            if (const IconRegistry::Painter paint = IconRegistry::Find(s->text)) paint(pen);
            else pen.Disc(0.5f, 0.5f, 0.47f, cmd.color);  // the backends' stand-in for an unknown name
            return true;
        }
        // Leaves the switch for the refusal below; the other cases return true.
        case SpriteShape::Glyph: break;
    }
    if (error) *error = "cannot draw the glyph sprite \"" + (s ? s->name : std::string()) + "\" as SVG";
    return false;
}

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = "cannot draw " + why + " as SVG";
    return false;
}

}  // namespace

bool SvgPainter::Write(const DrawList& list, const Rect& area, std::string& svg, std::string* error) {
    if (area.w <= 0 || area.h <= 0) return Refuse(error, "an empty area");
    std::string body;
    const float top = area.y + area.h;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.kind == DrawCommand::Kind::Text) return Refuse(error, "the text \"" + cmd.text + "\"");
        if (cmd.kind != DrawCommand::Kind::Sprite) return Refuse(error, "lines or particles");
        const std::string name = cmd.sprite ? "the sprite \"" + cmd.sprite->name + "\"" : "a plain rectangle";
        if (cmd.fillAmount < 1) return Refuse(error, "part of " + name);
        if (cmd.clip.w > 0) return Refuse(error, name + " under a clip");
        if (cmd.sprite && cmd.sprite->gradient) return Refuse(error, "the gradient of " + name);
        // This comes after the refusals, so a fully transparent command that is clipped or
        // part-filled still fails the whole picture.
        if (cmd.color.a <= 0) continue;
        // The sprite's rectangle: origin at its lower-left corner, axes along its sides.
        const Vec2 origin = cmd.corners[0];
        // Corner 3 ends the side along u and corner 1 the side along v. For an upright sprite at
        // (10, 20) in an area from (0, 0) with height 100, the matrix is 1 0 0 -1 10 80.
        const Vec2 ex = cmd.corners[3] - cmd.corners[0], ey = cmd.corners[1] - cmd.corners[0];
        const float w = std::hypot(ex.x, ex.y), h = std::hypot(ey.x, ey.y);
        // A side of zero length shows nothing and would divide by zero in the matrix.
        if (w <= 0 || h <= 0) continue;
        // Canvas y grows upwards and SVG's downwards: the transform flips it.
        std::string group = "<g transform=\"matrix(" + N::Num(ex.x / w) + " " + N::Num(-ex.y / w) + " " +
                            N::Num(ey.x / h) + " " + N::Num(-ey.y / h) + " " + N::Num(origin.x - area.x) + " " +
                            N::Num(top - origin.y) + ")\">\n";
        // The half-built group is dropped on failure, and Shape has already set the reason.
        if (!Shape(cmd, w, h, group, error)) return false;
        body += group + "</g>\n";
    }
    svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
          N::Num(area.w) + "\" height=\"" + N::Num(area.h) + "\" viewBox=\"0 0 " + N::Num(area.w) + " " +
          N::Num(area.h) + "\">\n" + body + "</svg>\n";
    return true;
}

}  // namespace lumora
