#pragma once
#include <string>

#include "platform/InputState.h"
#include "platform/Math2D.h"

namespace lumora {

class Input {
public:
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 mousePosition();
    static float mouseScrollDelta();
    static bool GetKeyDown(Key key);
    static const std::string& inputString();
    // Takes a key from this frame: GetKeyDown answers false for it from now on (the focus ring
    // pressed a button with it).
    static void UseKey(Key key);

    // A modal overlay (a service screen over the game) takes a key for itself while it is
    // open: GetKeyDown then answers false for everyone else, and the overlay reads the key
    // through GetCapturedKeyDown.
    static void SetKeyCaptured(Key key, bool captured);
    static bool IsKeyCaptured(Key key);
    static bool GetCapturedKeyDown(Key key);

    // Backend side.
    static void SetFrame(const InputState& state);
    static const InputState& Current();
};

}  // namespace lumora
