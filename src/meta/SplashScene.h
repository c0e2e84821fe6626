#pragma once
#include <cstdint>
#include <string>

#include "catalogue/GameSession.h"
#include "platform/Behaviour.h"

namespace lumora {

// The splash scene: counts the app start for the rate prompt, then loads the menu scene.
class SplashScene : public Behaviour {
public:
    static constexpr float kSplashSeconds = 5.05f;

    int32_t appStartedNumber = 0;
    std::string sceneToLoad;

    void Start() override;
    // Whether this run came through the splash: a launch of the app, not a start straight into
    // a scene.
    static bool& cameThroughSplash() { return GameSession::Current().cameThroughSplash; }

private:
    Routine LoadAfterSplash();
};

}  // namespace lumora
