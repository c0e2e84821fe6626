#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// Operations that animation clips call by name as their playhead passes an event.
class AnimEvents : public Behaviour {
public:
    static constexpr const char* kLoadingScene = "Loading";

    // Registers every operation below under its own name.
    void Awake() override;

    void LoadScene();
    void DeactivateLetters();
    void PlayChildElementParticle();
    void StopChildElementParticle();
    void PlayLoadingArriveSound();
    void PlayLoadingDepartSound();
};

}  // namespace lumora
