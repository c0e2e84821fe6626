#pragma once
#include "catalogue/GameSession.h"
#include <map>
#include <memory>
#include <string>

#include "catalogue/ProgressListener.h"
#include "platform/Behaviour.h"

namespace lumora {

class GameService;

// The one game-service controller of the run: signs the player in at start, unlocks the
// progress achievements as the last unlocked level reaches their positions, and opens the
// service's achievements and leaderboard screens. A newly unlocked progress achievement is
// toasted on screen. While in charge it is the session's progress listener.
class Achievements_LeaderBoard : public Behaviour, public ProgressListener {
public:
    static Achievements_LeaderBoard*& instance() { return GameSession::Current().achievementsLeaderBoard; }

    bool mAuthenticating = false;
    // Achievements reported in this run; never stored.
    std::map<std::string, bool> mUnlockedAchievements;
    bool gpgsDebugLogEnabled = true;

    // The milestone an unlocked position earns: the id's name in GPGSIds, or nullptr.
    static const char* MilestoneAt(int pack, int world, int level);
    // The id of a GPGSIds name ("achievement_wow"), "" for other names.
    static std::string IdOf(const std::string& name);

    // False for a second controller, which removed itself.
    bool inCharge() const { return inCharge_; }

    void Awake() override;
    ~Achievements_LeaderBoard() override;

    void Authenticate(int n);
    bool Authenticated() const;
    bool Authenticating() const { return mAuthenticating; }
    // True when it was reported now: signed in, and not yet in this run.
    bool UnlockAchievement(const std::string& achId);
    void UnlockProgressBasedAchievements();
    void ProgressUnlocked() override { UnlockProgressBasedAchievements(); }
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void SignOut();

private:
    static GameService* Service();
    bool inCharge_ = false;
    // Lets late answers of the service see that this controller is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumora
