#include "services/Haptics.h"

#include "platform/services/Services.h"
#include "platform/services/SystemServices.h"
#include "services/PlayerPreferences.h"

namespace lumora {

bool Haptics::Enabled() { return PlayerPreferences::vibration() && !PlayerPreferences::reducedMotion(); }

void Haptics::WordFound() {
    SystemServices* system = Services::Get().system;
    if (system && Enabled()) system->Vibrate(kWordFoundMs);
}

}  // namespace lumora
