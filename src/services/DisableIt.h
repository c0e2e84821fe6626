#pragma once
#include <cstdint>

#include "platform/Behaviour.h"

namespace lumora {

class SceneObject;

// One step of a chain of objects shown one after another; an animation calls Disable.
class DisableIt : public Behaviour {
public:
    int32_t index = 0;
    SceneObject* nextObjectToEnable = nullptr;
    bool last = false;
    bool first = false;
    SceneObject* NextParent = nullptr;

    void Awake() override;  // registers "Disable" for animation events
    void Disable();
};

}  // namespace lumora
