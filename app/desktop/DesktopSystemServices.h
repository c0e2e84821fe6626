#pragma once
#include <functional>
#include <string>

#include "platform/services/SystemServices.h"

namespace lumora {

// The host system on a desktop: reachability from the machine's interfaces, addresses opened
// with the system opener (started directly, never through a shell), the quit request of the
// main loop.
class DesktopSystemServices : public SystemServices {
public:
    Reachability internetReachability() override;
    void OpenURL(const std::string& url) override;
    bool TryOpenURL(const std::string& url) override;
    void SetKeepScreenAwake(bool on) override;
    void Quit() override;

    // The backend can keep the screen awake (the SDL window switches its screen saver off).
    std::function<void(bool)> keepScreenAwake;
    bool screenKeptAwake() const { return awake_; }

    // What OpenURL hands to the opener: store addresses ("market://...") become the store's
    // web page (product setting "store.host"); only http and https addresses are opened.
    // Empty when the address is refused.
    static std::string DesktopAddress(const std::string& url);

private:
    bool awake_ = false;
};

}  // namespace lumora
