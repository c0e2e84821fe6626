#pragma once

namespace lumora {

class SystemServices;
class AdPlacementService;
class RewardedVideoNetwork;
class GameService;
class EngineAnalytics;
class AppAnalytics;
class HostActivity;
class ShareBridge;

// The outside services in use. The app installs desktop stand-ins; tests install fakes.
// Every pointer may be null: the game then passes the service over.
struct Services {
    SystemServices* system = nullptr;
    AdPlacementService* placementAds = nullptr;
    RewardedVideoNetwork* rewardedNetwork = nullptr;
    GameService* gameService = nullptr;
    EngineAnalytics* engineAnalytics = nullptr;
    AppAnalytics* appAnalytics = nullptr;
    HostActivity* hostActivity = nullptr;
    ShareBridge* share = nullptr;

    static Services& Get();
};

}  // namespace lumora
