#pragma once

namespace lumora {

class DesktopGameService;
class DesktopSystemServices;

// The desktop stand-ins for the outside services, one of each for the whole run. The app
// installs them into Services before the game boots; the game only reads what it is handed.
class DesktopServices {
public:
    struct Options {
        bool offline = false;             // no network for the services that ask
        bool gameServiceOffline = false;  // the game service refuses every sign-in
    };

    static void Install(const Options& options);
    // Takes back whichever stand-ins are still installed (after Engine::Reset). The next run
    // starts signed out, as a fresh start of the app would.
    static void Uninstall();

    // The system stand-in, so the window can hand it its screen-saver switch (`keepScreenAwake`).
    static DesktopSystemServices& System();
    static DesktopGameService& GameService();
};

}  // namespace lumora
