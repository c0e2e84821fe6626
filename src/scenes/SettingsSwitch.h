#pragma once
#include <functional>

#include "platform/Behaviour.h"

namespace lumora {

class Image;
class Text;

// One switch of the settings pop-up: while it shows, its cross mark and its "On" / "Off" word
// follow the setting, which other buttons (the header's sound button) may change too.
class SettingsSwitch : public Behaviour {
public:
    std::function<bool()> isOn;
    Image* offMark = nullptr;  // drawn over the icon while the setting is off
    Text* state = nullptr;

    void Start() override { Update(); }
    void Update() override;
};

}  // namespace lumora
