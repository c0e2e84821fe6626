#pragma once
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

// The "Loading" scene's controller: the curtain stays closed a moment, then the menu scene
// loads, so the scene is a pass-through and never a dead end.
class LoadingScene : public Behaviour {
public:
    std::string nextScene = "MainScene";
    float holdSeconds = 0.8f;

    void Start() override;

private:
    Routine LoadNext();
};

}  // namespace lumora
