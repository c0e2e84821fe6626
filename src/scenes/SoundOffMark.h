#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class SceneObject;

// The "off" mark of a header's sound button. It tells the music switch as the sound player
// keeps it, whoever changed it: this button, the Settings pop-up, or another screen. Sits on
// the button, which stays active while the mark comes and goes.
class SoundOffMark : public Behaviour {
public:
    SceneObject* mark = nullptr;

    void Update() override;
};

}  // namespace lumora
