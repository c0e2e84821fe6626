/*
 * Points the slots of Services at one long-lived object per service type, and empties them again
 * at the end of a run. Install sets the offline switches before it fills the slots. Because the
 * objects outlive Uninstall, whatever they remember carries over into the next Install unless it
 * is reset.
 */
#include "app/desktop/DesktopServices.h"

#include "app/desktop/DesktopAppAnalytics.h"
#include "app/desktop/DesktopEngineAnalytics.h"
#include "app/desktop/DesktopGameService.h"
#include "app/desktop/DesktopHostActivity.h"
#include "app/desktop/DesktopPlacementAds.h"
#include "app/desktop/DesktopRewardedNetwork.h"
#include "app/desktop/DesktopShareBridge.h"
#include "app/desktop/DesktopSystemServices.h"
#include "app/desktop/NetworkReachability.h"
#include "platform/services/Services.h"

namespace lumora {

namespace {

// The stand-ins live for the whole run.
template <class T>
T& StandIn() {
    // Each T gets its own static, built on the first call for that type, so Install and Uninstall
    // reach the same object by naming the same type.
    static T standIn;
    return standIn;
}

// Clears a slot only while it still holds the stand-in (a test may have put its fake there).
template <class Slot, class T>
void Release(Slot*& slot, T& standIn) {
    // The comparison converts &standIn to the slot's base-class pointer, the same conversion
    // Install made when it stored the address.
    if (slot == &standIn) slot = nullptr;
}

}  // namespace

DesktopSystemServices& DesktopServices::System() { return StandIn<DesktopSystemServices>(); }

DesktopGameService& DesktopServices::GameService() { return StandIn<DesktopGameService>(); }

void DesktopServices::Install(const Options& options) {
    // Both switches are written on every Install, so default options undo an earlier offline run.
    NetworkReachability::SetOffline(options.offline);
    GameService().SetOffline(options.gameServiceOffline);
    Services& s = Services::Get();
    s.engineAnalytics = &StandIn<DesktopEngineAnalytics>();
    s.appAnalytics = &StandIn<DesktopAppAnalytics>();
    s.placementAds = &StandIn<DesktopPlacementAds>();
    s.rewardedNetwork = &StandIn<DesktopRewardedNetwork>();
    s.system = &System();
    s.gameService = &GameService();
    s.hostActivity = &StandIn<DesktopHostActivity>();
    s.share = &StandIn<DesktopShareBridge>();
}

void DesktopServices::Uninstall() {
    Services& s = Services::Get();
    Release(s.engineAnalytics, StandIn<DesktopEngineAnalytics>());
    Release(s.appAnalytics, StandIn<DesktopAppAnalytics>());
    Release(s.placementAds, StandIn<DesktopPlacementAds>());
    Release(s.rewardedNetwork, StandIn<DesktopRewardedNetwork>());
    Release(s.system, System());
    Release(s.gameService, GameService());
    // Done whether or not the slot was released, since the sign-in lives in the static object and
    // not in the slot.
    GameService().SignOut();
    Release(s.hostActivity, StandIn<DesktopHostActivity>());
    Release(s.share, StandIn<DesktopShareBridge>());
}

}  // namespace lumora
