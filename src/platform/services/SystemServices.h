#pragma once
#include <string>

namespace lumora {

// Host system: network, addresses, screen, process.
class SystemServices {
public:
    enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };
    virtual ~SystemServices() = default;
    virtual Reachability internetReachability() = 0;
    // Opens an address with the system opener (never through a shell).
    virtual void OpenURL(const std::string& url) = 0;
    // The same, saying whether the address was handed to the system (false: refused or the
    // opener could not start). Services that cannot tell report true.
    virtual bool TryOpenURL(const std::string& url) {
        OpenURL(url);
        return true;
    }
    virtual void SetKeepScreenAwake(bool on) = 0;
    virtual void Quit() = 0;
    // Whether the device can buzz (a phone's browser); the settings show the switch only then.
    virtual bool HasVibration() { return false; }
    // A short buzz of the device, where it has a vibrator and lets the game use it.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

}  // namespace lumora
