#pragma once
#include <string>

#include "scenes/GameOptions.h"

namespace lumora {

// The boot: the product settings, the scenes, and the objects that live for the whole run,
// created in order (GlobalVariables, LevelsParser, then the single-instance controllers). The
// settings store must be open and the outside services installed (the app hands in its desktop
// stand-ins, tests their fakes; a missing one is passed over).
class Game {
public:
    // False, with error() saying why, when the game cannot run (the level file is unreadable,
    // the start scene is unknown, the selection is not in the catalogue).
    static bool Boot(const GameOptions& options);
    static const std::string& error();

    // The steps of Boot, in its order (tests run them on their own).
    static bool LoadProductSettings(const std::string& path);
    static void RegisterScenes();
    static bool CreatePersistentObjects();
    // The sound player and its sources with the synthesised clips.
    static void CreateSoundManager();
    // The achievement toast, over every scene.
    static void CreateAchievementToast();
};

}  // namespace lumora
