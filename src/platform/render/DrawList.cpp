#include "platform/render/DrawList.h"

#include "platform/SceneObject.h"

namespace lumora {

const DrawCommand* DrawList::FindText(const std::string& text) const {
    for (auto& c : commands)
        if (c.kind == DrawCommand::Kind::Text && c.text == text) return &c;
    return nullptr;
}

const DrawCommand* DrawList::FindBySource(const std::string& objectName) const {
    for (auto& c : commands)
        if (c.source && c.source->name == objectName) return &c;
    return nullptr;
}

}  // namespace lumora
