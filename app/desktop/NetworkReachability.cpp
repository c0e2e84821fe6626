/*
 * Settles reachability from three sources in a fixed order: the offline switch, then the probe if
 * one is set, then a scan of the network interfaces. The switch and the probe are shared by the
 * whole process and hold until set again.
 */
#include "app/desktop/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace lumora {

namespace {
bool gOffline = false;
// Built on first use, so a probe can be set even during static initialisation.
std::function<SystemServices::Reachability()>& Probe() {
    static std::function<SystemServices::Reachability()> probe;
    return probe;
}
}  // namespace

void NetworkReachability::SetOffline(bool offline) { gOffline = offline; }
bool NetworkReachability::offline() { return gOffline; }
void NetworkReachability::SetProbe(std::function<SystemServices::Reachability()> probe) { Probe() = std::move(probe); }

SystemServices::Reachability NetworkReachability::Check() {
    if (gOffline) return SystemServices::Reachability::NotReachable;
    if (Probe()) return Probe()();
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return SystemServices::Reachability::NotReachable;
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        // getifaddrs can list an interface with a null address, so this test must come before the
        // family is read.
        if (!it->ifa_addr) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        if (!(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
        found = true;
    }
    // The loop ends through `found` instead of returning, so the list is freed on either result.
    freeifaddrs(list);
    return found ? SystemServices::Reachability::ViaLocalArea : SystemServices::Reachability::NotReachable;
}

}  // namespace lumora
