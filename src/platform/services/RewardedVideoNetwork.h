#pragma once
#include <functional>
#include <string>

namespace lumora {

// A rewarded-video ad network with its seven events, delivered on the main loop.
class RewardedVideoNetwork {
public:
    struct Events {
        std::function<void()> OnAdLoaded;
        std::function<void(const std::string& message)> OnAdFailedToLoad;
        std::function<void()> OnAdOpening;
        std::function<void()> OnAdStarted;
        std::function<void(const std::string& type, double amount)> OnAdRewarded;
        std::function<void()> OnAdClosed;
        std::function<void()> OnAdLeavingApplication;
    };
    virtual ~RewardedVideoNetwork() = default;
    Events events;
    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual bool IsLoaded() = 0;
    virtual void Show() = 0;
};

}  // namespace lumora
