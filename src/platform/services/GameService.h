#pragma once
#include <functional>
#include <string>

namespace lumora {

// The outside game service: sign-in, achievements and a leaderboard.
class GameService {
public:
    // How the game uses the service; the default asks for sign-in and achievements only.
    struct ClientConfiguration {
        bool savedGames = false;
    };

    virtual ~GameService() = default;
    // Set-up, in this order: debug logging, initialisation with a configuration, activation as
    // the game's social platform. Services without such steps ignore them.
    virtual void SetDebugLogEnabled(bool /*on*/) {}
    virtual void InitializeInstance(const ClientConfiguration& /*config*/) {}
    virtual void Activate() {}
    // The callback runs later on the main loop with the sign-in result.
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool success)> callback) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void SignOut() = 0;
};

}  // namespace lumora
