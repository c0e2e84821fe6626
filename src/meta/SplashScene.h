#pragma once
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

// The splash scene: counts the app start for the rate prompt, then loads the menu scene.
class SplashScene : public Behaviour {
public:
    static constexpr float kSplashSeconds = 5.05f;

    int32_t appStartedNumber = 0;
    std::string sceneToLoad;

    void Start() override;

private:
    Routine LoadAfterSplash();
};

}  // namespace lumora
