/*
 * Builds a frame's commands in the slots of the previous frame, so their text and point storage is
 * used again.
 */
#include "platform/render/DrawList.h"

#include "platform/SceneObject.h"

namespace lumora {

DrawCommand& DrawList::Add() {
    if (building_) {
        if (used_ < commands.size()) {
            DrawCommand& c = commands[used_++];
            c.Reset();
            return c;
        }
        // Counted here as well, so EndFrame's resize keeps the appended command.
        ++used_;
    }
    return commands.emplace_back();
}

void DrawList::BeginFrame() {
    building_ = true;
    used_ = 0;
}

void DrawList::EndFrame() {
    if (!building_) return;
    // If the last frame left 5 commands and this one added 3, the 2 stale ones go.
    commands.resize(used_);
    building_ = false;
}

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
