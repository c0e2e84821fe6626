#pragma once
#include <string>

#include "platform/Math2D.h"

namespace lumora {

// Back is Escape on a keyboard; BackTab is Shift+Tab.
enum class Key { Back, Backspace, Enter, Space, F11, Tab, BackTab, Up, Down, Left, Right, Count };

// One frame of input, filled by the backend before the frame runs. The pointer is a mouse or
// a single touch. Screen positions are pixels with the origin at the lower-left corner.
struct InputState {
    bool pointerDown = false;  // went down this frame
    bool pointerHeld = false;  // is down (including the frame it went down)
    bool pointerUp = false;    // went up this frame
    Vec2 pointerPosition;
    float scrollWheel = 0;     // wheel steps this frame, positive away from the player
    bool keyDown[static_cast<int>(Key::Count)] = {};
    std::string typedText;     // letters typed this frame (keyboard play)
    bool pauseChanged = false; // app paused or resumed this frame
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace lumora
