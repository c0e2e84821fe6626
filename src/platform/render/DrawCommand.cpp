/*
 * Returns a used command to the defaults declared in its header, so a field added there must be
 * reset here too.
 */
#include "platform/render/DrawCommand.h"

namespace lumora {

void DrawCommand::Reset() {
    kind = Kind::Sprite;
    source = nullptr;
    for (auto& c : corners) c = {};
    rotation = 0;
    color = {};
    sprite = nullptr;
    fillAmount = 1;
    fillMethod = 0;
    text.clear();
    fontSize = 0;
    alignH = alignV = 1;
    bold = true;
    points.clear();
    pointColors.clear();
    width = 0;
    clip = {};
}

}  // namespace lumora
