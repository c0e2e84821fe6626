#pragma once
#include "platform/Behaviour.h"

namespace lumora {

class SceneObject;

// The coin shop of a scene: asks the ad controller for a video, pays 30 coins for a watched
// one and shows the coins-added banner.
class ShopManager : public Behaviour {
public:
    static constexpr int kVideoReward = 30;
    static constexpr float kBannerSeconds = 2.f;

    SceneObject* addCoinsAnimationHolder = nullptr;
    SceneObject* addCoinsGameOverAnimationHolder = nullptr;
    SceneObject* videoNotAvailablePopup = nullptr;

    // The ShopManager of the active scene, or nullptr.
    static ShopManager* Active();
    // Pays a watched video: through the active scene's shop (with its banner) when there is
    // one, else straight into the balance, so a reward is never lost.
    static void PayVideoReward();

    void WatchVideoForCoins(int index);
    void ShowRewardedAds(int index);
    void AddCoinsAfterVideoWatched();
    void AddCoinsAnimation(int count);

private:
    SceneObject* PickBanner() const;
    Routine BannerRoutine(int count);
};

}  // namespace lumora
