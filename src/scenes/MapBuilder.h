#pragma once

namespace lumora {

class Scene;
class SceneObject;

// The map of "MainScene": world and level lists in scroll views, the shop, the quit,
// congratulation, no-connection and rate pop-ups, the daily reward pop-up, the coins banner,
// the loading curtain and the map controller, all under the scene's "Canvas".
class MapBuilder {
public:
    // `canvas` holds the MenuManager, "MainMenu" and "PopUps"; `playButton` (may be null) is the
    // main menu's play button, which opens the world list.
    static void BuildMap(Scene& scene, SceneObject& canvas, SceneObject* playButton);
};

}  // namespace lumora
