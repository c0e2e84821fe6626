/*
 * Turns an image into one sprite draw command: the frame supplies corners and rotation, the
 * component supplies colour, sprite and fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/CanvasFrame.h"

namespace lumora {

void Image::DrawIn(DrawList& out, float groupAlpha, const Rect& clip, const CanvasFrame& frame) const {
    // Tested before out.Add(), so an empty fill leaves no command in the list.
    if (filled && fillAmount <= 0) return;
    DrawCommand& cmd = out.Add();
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.source = gameObject;
    if (preserveAspect) {
        // Procedural sprites are square at heart: draw the largest centred square.
        const float side = std::min(frame.size.x, frame.size.y) / 2;
        // The centre relative to the pivot, which is the local origin: size 100 x 60 with pivot
        // (0, 0) gives (50, 30) and a half side of 30.
        const Vec2 c{(0.5f - frame.pivot.x) * frame.size.x, (0.5f - frame.pivot.y) * frame.size.y};
        cmd.corners[0] = frame.ToCanvas({c.x - side, c.y - side});
        cmd.corners[1] = frame.ToCanvas({c.x - side, c.y + side});
        cmd.corners[2] = frame.ToCanvas({c.x + side, c.y + side});
        cmd.corners[3] = frame.ToCanvas({c.x + side, c.y - side});
    } else {
        frame.Corners(cmd.corners);
    }
    cmd.rotation = frame.rotation;
    cmd.color = color.WithAlpha(color.a * groupAlpha);
    cmd.sprite = sprite;
    // An unfilled image passes 1, whatever fillAmount still holds.
    cmd.fillAmount = filled ? Clamp01(fillAmount) : 1.f;
    cmd.fillMethod = static_cast<int>(fillMethod);
    cmd.clip = clip;
}

}  // namespace lumora
