#pragma once
#include "catalogue/GameSession.h"
#include <string>

#include "platform/Behaviour.h"

namespace lumora {

// Reports what the player does to both analytics services, the engine's first, then the
// app-analytics one. Stateless: every call builds its values afresh and forgets them.
class GameAnalytics : public Behaviour {
public:
    static constexpr const char* kObjectName = "GameAnalytics";
    // Product setting naming the app-analytics service's predefined level-up event.
    static constexpr const char* kLevelUpSetting = "analytics.levelUpEvent";
    static constexpr const char* kLevelUpDefault = "level_up";

    static GameAnalytics*& instance() { return GameSession::Current().gameAnalytics; }

    void Awake() override;
    ~GameAnalytics() override;

    // Called with (selected pack, selected world, selected level): the names do not match
    // what they carry, and the events keep that order on purpose.
    void EventLog(int worldIndex, int packIndex, int levelIndex);
    void ExtraWordsCollected(int ExtraWordsCount);
    void HintsUsed(int hintCount);
    void ShufflesUsed(int shuffleCount);
    void GameComplete();
    void RatePresses();
    void RewardVideoAdsWatched();
    // "DailyPuzzleStarted" or "DailyPuzzleSolved" with the puzzle's date (YYYY-MM-DD; the
    // engine service, which takes numbers only, gets YYYYMMDD) and the streak.
    void DailyPuzzleEvent(const std::string& name, const std::string& date, int streak);

    static std::string LevelUpEventName();

private:
    static void Send(const std::string& engineName, const std::string& appName);
    static void SendCount(const std::string& name, const std::string& valueName, int count);
};

}  // namespace lumora
