#pragma once
#include "app/desktop/DesktopSystemServices.h"

namespace lumora {

// The host system seen from a page: addresses open in a new tab and the connection is the
// browser's (through the desktop stand-in's opener and reachability, which the page sets up),
// the phone vibrates where the browser lets it, and nothing quits: a page is closed by the
// browser, never from inside.
class BrowserSystemServices : public DesktopSystemServices {
public:
    void Quit() override {}
    bool HasVibration() override;
    void Vibrate(int milliseconds) override;
};

}  // namespace lumora
