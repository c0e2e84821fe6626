#pragma once
#include <string>

#include "scenes/GameOptions.h"

namespace lumora {

class DesktopGameService;
class DesktopSystemServices;

// The boot: the product settings, the desktop services, the scenes, and the objects that live
// for the whole run, created in order (GlobalVariables, LevelsParser, then the single-instance
// controllers). The settings store must be open (the app opens it in the data directory).
class Game {
public:
    // False, with error() saying why, when the game cannot run (the level file is unreadable,
    // the start scene is unknown, the selection is not in the catalogue).
    static bool Boot(const GameOptions& options);
    static const std::string& error();

    // The steps of Boot, in its order (tests run them on their own).
    static bool LoadProductSettings(const std::string& path);
    static void InstallDesktopServices(const GameOptions& options);
    static void RegisterScenes();
    static bool CreatePersistentObjects();
    // The sound player and its 16 sources with the synthesised clips.
    static void CreateSoundManager();

    // The installed desktop system stand-in, so the app can hand it the window's screen-saver
    // switch (its `keepScreenAwake`).
    static DesktopSystemServices& DesktopSystem();

    // Uninstalls the desktop services (after Engine::Reset).
    static void Shutdown();

    // The desktop game service of the run (`--game-service=offline` calls its SetOffline).
    static DesktopGameService& DesktopGameServiceStandIn();
};

}  // namespace lumora
