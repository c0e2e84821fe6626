#pragma once

namespace lumora {

class Scene;

// "MainScene": the "Canvas" with the menu controller, the main menu ("MainMenu" with its play
// button "ButtonPlay"), the pop-ups under "PopUps" (the message pop-up, the sound settings and
// the rate pop-up the map fills), the map and "LoadingMenu".
class MainScene {
public:
    static constexpr const char* kName = "MainScene";
    static void Build(Scene& scene);
};

}  // namespace lumora
