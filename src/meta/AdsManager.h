#pragma once
#include "catalogue/GameSession.h"
#include <string>

#include "platform/Behaviour.h"
#include "platform/services/AdPlacementService.h"

namespace lumora {

class RewardedVideoNetwork;

// The one rewarded-video controller of the run: tries the placement service first, then the
// ad network, and pays the shop's 30 coins for a video that earned its reward.
class AdsManager : public Behaviour {
public:
    // The default request of the ad network; it carries nothing beyond its identity.
    struct AdRequest {
        int serial = 0;
    };

    static AdsManager*& instance() { return GameSession::Current().adsManager; }

    std::string rewardedVideoAdUnitId;
    RewardedVideoNetwork* rewardedVideoAd = nullptr;
    AdRequest rewardedVideoRequest;
    std::string videoServiceGameId;
    std::string videoServicePlacementId = "rewardedVideo";

    // False for a second controller, which removed itself.
    bool inCharge() const { return inCharge_; }

    void Awake() override;
    ~AdsManager() override;

    void ShowVideoReward(int index);
    void InitializeAds();
    void RequestRewardedVideo();
    void ShowPlacementVideo();
    void VideoAdCallbackhanler(AdPlacementService::ShowResult result);

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    // "10" for 10.0, "2.5" for 2.5: the shortest general decimal form.
    static std::string GeneralNumber(double value);

private:
    void TellNoVideo();
    void InitializePlacements();
    bool inCharge_ = false;
    int requests_ = 0;
};

}  // namespace lumora
