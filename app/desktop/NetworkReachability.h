#pragma once
#include <functional>

#include "platform/services/SystemServices.h"

namespace lumora {

// Whether this machine could reach the internet: some interface other than loopback is up and
// has an address. `--offline` forces "not reachable".
class NetworkReachability {
public:
    static SystemServices::Reachability Check();
    static void SetOffline(bool offline);
    static bool offline();
    // Where the interfaces cannot be read (the browser), the host answers instead; nullptr
    // goes back to the interfaces. `--offline` still wins.
    static void SetProbe(std::function<SystemServices::Reachability()> probe);
};

}  // namespace lumora
