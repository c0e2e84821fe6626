/*
 * Plays placement videos through the shared overlay. Show turns the overlay's outcome into a
 * result for the caller; when the placement is not ready or no overlay opens, it posts Failed to
 * MainLoopTasks, so the failure does not arrive inside the Show call.
 */
#include "app/desktop/DesktopPlacementAds.h"

#include "platform/Log.h"
#include "app/desktop/DesktopAdsConfig.h"
#include "app/desktop/MainLoopTasks.h"
#include "app/desktop/SponsoredVideoOverlay.h"

namespace lumora {

void DesktopPlacementAds::Initialize(const std::string& gameId, bool /*testMode*/) {
    ++initializeCalls_;
    // Without a game id the service has nothing to serve.
    initialized_ = !gameId.empty();
}

bool DesktopPlacementAds::IsReady(const std::string& placementId) {
    return initialized_ && !placementId.empty() && DesktopAdsConfig::placementReady() &&
           !SponsoredVideoOverlay::current();
}

void DesktopPlacementAds::Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) {
    // Both failure paths and the overlay's callback use this wrapper, so the check for an empty
    // callback is needed just here.
    auto report = [cb = std::move(resultCallback)](ShowResult r) {
        if (cb) cb(r);
    };
    if (!IsReady(placementId)) {
        MainLoopTasks::Post(0, [report] { report(ShowResult::Failed); });
        return;
    }
    auto* overlay = SponsoredVideoOverlay::Open(
        "A short message from our sponsor", DesktopAdsConfig::videoSeconds(),
        [report](SponsoredVideoOverlay::Outcome o) {
            report(o == SponsoredVideoOverlay::Outcome::Finished ? ShowResult::Finished : ShowResult::Skipped);
        });
    // IsReady has already ruled out a video on screen, which leaves a missing persistent scene as
    // the reason for null.
    if (!overlay) {
        Log::Warning("Sponsored video could not be shown");
        MainLoopTasks::Post(0, [report] { report(ShowResult::Failed); });
    }
}

}  // namespace lumora
