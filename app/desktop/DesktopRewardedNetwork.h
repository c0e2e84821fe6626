#pragma once
#include "platform/services/RewardedVideoNetwork.h"

namespace lumora {

// Desktop rewarded-video network: a load takes a moment and then succeeds while
// DesktopAdsConfig says the network has a video (otherwise it fails with "No fill"); showing
// opens the sponsored-video overlay. Watching to the end rewards "coins" x 10 and closes;
// skipping closes without a reward; "Learn more" reports leaving the application.
class DesktopRewardedNetwork : public RewardedVideoNetwork {
public:
    static constexpr float kLoadSeconds = 0.5f;

    void LoadAd(const std::string& adUnitId) override;
    bool IsLoaded() override { return loaded_; }
    void Show() override;

private:
    bool loaded_ = false;
    bool loading_ = false;
};

}  // namespace lumora
