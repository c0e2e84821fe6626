#include "meta/AdsManager.h"

#include <charconv>

#include "meta/ShopManager.h"
#include "services/MenuManager.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/services/RewardedVideoNetwork.h"
#include "platform/services/Services.h"
#include "services/GameAnalytics.h"

namespace lumora {


// Gives the shortest text that reads back as the same double: 1.0 becomes "1" and 0.5 becomes
// "0.5". 64 characters are ample, so the error code is not checked.
std::string AdsManager::GeneralNumber(double value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

void AdsManager::Awake() {
    if (instance() && instance() != this) {
        // Another controller already runs the videos: this one leaves without touching anything.
        gameObject->Destroy();
        return;
    }
    instance() = this;
    inCharge_ = true;

    SceneManager::DontDestroyOnLoad(gameObject->root());
    gameObject->name = "AdsManager";

    if (rewardedVideoAdUnitId.empty()) rewardedVideoAdUnitId = ProductSettings::Get("ads.rewardedVideoAdUnitId");
    if (videoServiceGameId.empty()) videoServiceGameId = ProductSettings::Get("ads.videoServiceGameId");
    videoServicePlacementId = ProductSettings::Get("ads.videoServicePlacementId", videoServicePlacementId);

    rewardedVideoAd = Services::Get().rewardedNetwork;
    InitializeAds();

    if (rewardedVideoAd) {
        auto& ev = rewardedVideoAd->events;
        ev.OnAdLoaded = [this] { HandleRewardBasedVideoLoaded(); };
        ev.OnAdFailedToLoad = [this](const std::string& m) { HandleRewardBasedVideoFailedToLoad(m); };
        ev.OnAdOpening = [this] { HandleRewardBasedVideoOpened(); };
        ev.OnAdStarted = [this] { HandleRewardBasedVideoStarted(); };
        ev.OnAdRewarded = [this](const std::string& t, double a) { HandleRewardBasedVideoRewarded(t, a); };
        ev.OnAdClosed = [this] { HandleRewardBasedVideoClosed(); };
        ev.OnAdLeavingApplication = [this] { HandleRewardBasedVideoLeftApplication(); };
    }
}

AdsManager::~AdsManager() {
    if (instance() != this) return;
    instance() = nullptr;
    // The network outlives us: it must not call into a dead controller.
    if (rewardedVideoAd) rewardedVideoAd->events = {};
}

void AdsManager::InitializeAds() {
    RequestRewardedVideo();
    InitializePlacements();
}

void AdsManager::InitializePlacements() {
    if (AdPlacementService* placement = Services::Get().placementAds) placement->Initialize(videoServiceGameId, false);
}

void AdsManager::RequestRewardedVideo() {
    // The number goes up with each request made here, even when no network is present to load
    // from.
    rewardedVideoRequest = AdRequest{++requests_};
    if (rewardedVideoAd) rewardedVideoAd->LoadAd(rewardedVideoAdUnitId);
}

void AdsManager::ShowVideoReward(int /*index*/) {
    AdPlacementService* placement = Services::Get().placementAds;
    // Readiness is asked at the moment of showing; a service that is missing or not ready falls
    // through to the network.
    if (placement && placement->IsReady(videoServicePlacementId)) {
        ShowPlacementVideo();
        return;
    }
    if (rewardedVideoAd && rewardedVideoAd->IsLoaded()) {
        rewardedVideoAd->Show();
        return;
    }
    TellNoVideo();
}

// Needs an active shop that has the pop-up; without either, the player sees no message.
void AdsManager::TellNoVideo() {
    ShopManager* shop = ShopManager::Active();
    if (!shop || !shop->videoNotAvailablePopup) return;
    MenuManager* menus = MenuManager::OnCanvas();
    // With no menu manager to route it, the pop-up is simply switched on.
    if (!menus) {
        shop->videoNotAvailablePopup->SetActive(true);
    } else if (SceneManager::ActiveSceneName() == "MainScene") {
        menus->ShowPopUpMenu(shop->videoNotAvailablePopup);
    } else {
        // The level's shop is itself a pop-up: the message goes over it.
        menus->ShowPopUpOver(shop->videoNotAvailablePopup);
    }
}

void AdsManager::ShowPlacementVideo() {
    if (GameAnalytics::instance()) GameAnalytics::instance()->RewardVideoAdsWatched();
    AdPlacementService* placement = Services::Get().placementAds;
    if (!placement) return;
    placement->Show(videoServicePlacementId, [](AdPlacementService::ShowResult r) {
        if (AdsManager::instance()) AdsManager::instance()->VideoAdCallbackhanler(r);
    });
}

// Only a finished video pays; a skipped or failed one is logged without a reward.
void AdsManager::VideoAdCallbackhanler(AdPlacementService::ShowResult result) {
    switch (result) {
        case AdPlacementService::ShowResult::Finished:
            Log::Message("Ad Finished. Rewarding player...");
            ShopManager::PayVideoReward();
            InitializePlacements();
            break;
        case AdPlacementService::ShowResult::Skipped:
            Log::Message("Ad Skipped");
            break;
        case AdPlacementService::ShowResult::Failed:
            InitializePlacements();
            Log::Message("Ad failed");
            break;
    }
}

void AdsManager::HandleRewardBasedVideoLoaded() { Log::Message("HandleRewardBasedVideoLoaded event received"); }

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    Log::Message("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void AdsManager::HandleRewardBasedVideoOpened() { Log::Message("HandleRewardBasedVideoOpened event received"); }

void AdsManager::HandleRewardBasedVideoStarted() { Log::Message("HandleRewardBasedVideoStarted event received"); }

// The reward does not depend on what the network sends: type and amount go only into the log, and
// PayVideoReward takes no arguments.
void AdsManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    ShopManager::PayVideoReward();
    Log::Message("HandleRewardBasedVideoRewarded event received for " + GeneralNumber(amount) + " " + type);
}

void AdsManager::HandleRewardBasedVideoClosed() {
    Log::Message("HandleRewardBasedVideoClosed event received");
    // Loads the next video as soon as this one closes, so that a later IsLoaded can succeed. It
    // calls the network directly, so the request number stays the same.
    if (rewardedVideoAd) rewardedVideoAd->LoadAd(rewardedVideoAdUnitId);
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    Log::Message("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace lumora
