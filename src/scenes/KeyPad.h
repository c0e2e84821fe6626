#pragma once
#include <functional>
#include <string>

#include "platform/Math2D.h"

namespace lumora {

class SceneObject;

// An on-screen keyboard for typing words and codes on a touch screen: rows of flat keys
// ("Key_A".."Key_Z", digits, "Key_-") and an erase key ("Key_Erase"). Each tap hands its
// character to `onKey` ('\b' for erase).
class KeyPad {
public:
    // `extraRow` adds a row above the letters (the characters of codes: digits and the dash).
    static SceneObject* Build(SceneObject* parent, const std::string& name, Vec2 pos, float width,
                              const std::string& extraRow, std::function<void(char)> onKey);
    static constexpr float kKeyHeight = 96;
    static constexpr float kRowStep = 110;
};

}  // namespace lumora
