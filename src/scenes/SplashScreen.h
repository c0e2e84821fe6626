#pragma once

namespace lumora {

class Scene;

// "Splash": the game's title laid out in letter tiles while the start is counted; after
// 5.05 s the menu scene loads.
class SplashScreen {
public:
    static constexpr const char* kName = "Splash";
    static void Build(Scene& scene);
};

}  // namespace lumora
