#pragma once
#include "platform/services/AdPlacementService.h"

namespace lumora {

// Desktop placement video service: a sponsored-video overlay. A placement is ready once the
// service was initialised with a game id, while DesktopAdsConfig says it has a video and no
// video is on screen.
class DesktopPlacementAds : public AdPlacementService {
public:
    void Initialize(const std::string& gameId, bool testMode) override;
    bool isInitialized() const override { return initialized_; }
    bool IsReady(const std::string& placementId) override;
    void Show(const std::string& placementId, std::function<void(ShowResult)> resultCallback) override;

    int initializeCalls() const { return initializeCalls_; }

private:
    bool initialized_ = false;
    int initializeCalls_ = 0;
};

}  // namespace lumora
