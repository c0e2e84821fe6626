#pragma once
#include <string>
#include <vector>

#include "platform/Math2D.h"
#include "platform/render/DrawCommand.h"

namespace lumora {

// The commands of one frame, back to front.
struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor = Color::Hex(0x2b1d14);
    void Clear() { commands.clear(); }
    // The next command to fill, reset to defaults. Between BeginFrame and EndFrame the slots of
    // the last frame are reused (a frame's list is rebuilt every frame); otherwise it appends.
    DrawCommand& Add();
    void BeginFrame();  // starts over from the first slot
    void EndFrame();    // drops the slots this frame did not use
    // Tests: first command whose source object has that name, or whose text equals it.
    const DrawCommand* FindText(const std::string& text) const;
    const DrawCommand* FindBySource(const std::string& objectName) const;

private:
    bool building_ = false;
    size_t used_ = 0;
};

}  // namespace lumora
