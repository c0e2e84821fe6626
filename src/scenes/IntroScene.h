#pragma once

namespace lumora {

class Scene;

// The first scene: a short logo card that fades in and hands over to "Splash".
class IntroScene {
public:
    static constexpr const char* kName = "Intro";
    static constexpr float kCardSeconds = 1.5f;
    static void Build(Scene& scene);
};

}  // namespace lumora
