#include "app/web/BrowserSystemServices.h"

#include <emscripten.h>

namespace lumora {

namespace {

// Browsers without a vibrator (or that refuse it, as most desktop ones and iOS do) have no
// navigator.vibrate, or answer false: both are fine.
EM_JS(void, BrowserVibrate, (int milliseconds), {
    if (typeof navigator.vibrate === 'function') {
        try { navigator.vibrate(milliseconds); } catch (e) {}
    }
});

EM_JS(int, BrowserCanVibrate, (), { return typeof navigator.vibrate === 'function' ? 1 : 0; });

}  // namespace

bool BrowserSystemServices::HasVibration() { return BrowserCanVibrate() != 0; }

void BrowserSystemServices::Vibrate(int milliseconds) {
    if (milliseconds > 0) BrowserVibrate(milliseconds);
}

}  // namespace lumora
