#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/GameService.h"

namespace lumora {

// The game service on a desktop: a local profile. Sign-in answers a moment later on the main
// loop (it fails when the service is set offline); achievements reported while signed in are
// kept in the settings database; the achievements and leaderboard screens are drawn by the
// engine over the current scene (GameServiceScreen).
class DesktopGameService : public GameService {
public:
    static constexpr float kAnswerDelay = 0.25f;  // seconds before sign-in and reports answer
    static constexpr const char* kPlayerName = "Local player";

    // One achievement of the service's catalogue: the product settings key naming its id, and
    // how the service shows it.
    struct Achievement {
        std::string key;
        std::string title;
        std::string description;
        std::string id;  // from the product settings
        bool unlocked = false;
        std::string unlockedAt;  // local time, when unlocked
    };

    void SetDebugLogEnabled(bool on) override { debugLog_ = on; }
    void InitializeInstance(const ClientConfiguration& config) override;
    void Activate() override { active_ = true; }
    void Authenticate(std::function<void(bool success)> callback) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool success)> callback) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void SignOut() override;

    // `--game-service=offline`: every sign-in fails.
    void SetOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }
    bool active() const { return active_; }
    bool debugLog() const { return debugLog_; }

    // The eight achievements in catalogue order, with what the database holds for each.
    static std::vector<Achievement> Achievements();

private:
    static bool EnsureTable();
    static bool Store(const std::string& id, double progress);
    void Answer(std::function<void(bool)> callback, bool success);
    bool offline_ = false;
    bool signedIn_ = false;
    bool active_ = false;
    bool debugLog_ = false;
};

}  // namespace lumora
