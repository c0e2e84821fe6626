#pragma once

namespace lumora {

class Scene;

// The engine demo scene "Demo": shapes, icons, text, a layout group, a line and particles,
// built from engine types only. `lumora --demo` shows it.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";
    static void Register();  // with the scene manager, under kName
    static void Build(Scene& scene);
};

}  // namespace lumora
