#pragma once
#include "platform/Behaviour.h"

namespace lumora {

// The intro scene's loader; the intro content calls LoadSpashScreen when its card is done.
class IntroLoading : public Behaviour {
public:
    static constexpr const char* kSplashScene = "Splash";
    void Awake() override;  // registers "LoadSpashScreen" for the intro card's animation
    void LoadSpashScreen();
};

}  // namespace lumora
