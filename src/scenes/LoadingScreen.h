#pragma once

namespace lumora {

class Scene;

// "Loading": the closed curtain with a word of patience, passing on to the menu scene.
class LoadingScreen {
public:
    static constexpr const char* kName = "Loading";
    static void Build(Scene& scene);
};

}  // namespace lumora
