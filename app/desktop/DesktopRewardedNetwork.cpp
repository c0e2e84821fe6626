/*
 * Loads and shows one rewarded video at a time and reports through the event callbacks. LoadAd
 * sets loading_, its delayed task clears that and sets loaded_ when a video is available, and Show
 * uses loaded_ up, so another load is needed before the next Show.
 */
#include "app/desktop/DesktopRewardedNetwork.h"

#include "app/desktop/DesktopAdsConfig.h"
#include "app/desktop/MainLoopTasks.h"
#include "app/desktop/SponsoredVideoOverlay.h"

namespace lumora {

void DesktopRewardedNetwork::LoadAd(const std::string& adUnitId) {
    // A repeated request while a load is running or a video is waiting is dropped without an
    // event.
    if (loading_ || loaded_) return;
    loading_ = true;
    MainLoopTasks::Post(kLoadSeconds, [this, adUnitId] {
        // Cleared before the events fire, so a failure handler can call LoadAd again at once.
        loading_ = false;
        if (adUnitId.empty()) {
            if (events.OnAdFailedToLoad) events.OnAdFailedToLoad("Invalid ad unit id");
        } else if (!DesktopAdsConfig::networkReady()) {
            if (events.OnAdFailedToLoad) events.OnAdFailedToLoad("No fill");
        } else {
            loaded_ = true;
            if (events.OnAdLoaded) events.OnAdLoaded();
        }
    });
}

void DesktopRewardedNetwork::Show() {
    if (!loaded_ || SponsoredVideoOverlay::current()) return;
    loaded_ = false;
    auto* overlay = SponsoredVideoOverlay::Open(
        "Brought to you by our partners", DesktopAdsConfig::videoSeconds(),
        [this](SponsoredVideoOverlay::Outcome o) {
            if (o == SponsoredVideoOverlay::Outcome::Finished && events.OnAdRewarded) events.OnAdRewarded("coins", 10);
            if (events.OnAdClosed) events.OnAdClosed();
        },
        [this] {
            if (events.OnAdLeavingApplication) events.OnAdLeavingApplication();
        });
    if (!overlay) return;
    // The overlay reports its outcome from a later update or tap, so these two events come before
    // the reward and the close.
    if (events.OnAdOpening) events.OnAdOpening();
    if (events.OnAdStarted) events.OnAdStarted();
}

}  // namespace lumora
