#pragma once
#include <functional>
#include <string>

namespace lumora {

// The outside game service: sign-in, achievements and a leaderboard.
class GameService {
public:
    virtual ~GameService() = default;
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
