#include "scenes/SettingsSwitch.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lumora {

void SettingsSwitch::Update() {
    if (!isOn) return;
    const bool on = isOn();
    if (offMark && offMark->enabled == on) offMark->enabled = !on;
    if (state) {
        const char* word = on ? "On" : "Off";
        if (state->text != word) state->text = word;
    }
}

}  // namespace lumora
