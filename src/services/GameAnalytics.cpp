#include "services/GameAnalytics.h"

#include "platform/ProductSettings.h"
#include "platform/services/AppAnalytics.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/services/Services.h"

namespace lumora {


void GameAnalytics::Awake() { instance() = this; }

GameAnalytics::~GameAnalytics() {
    if (instance() == this) instance() = nullptr;
}

std::string GameAnalytics::LevelUpEventName() {
    return ProductSettings::Get(kLevelUpSetting, kLevelUpDefault);
}

void GameAnalytics::Send(const std::string& engineName, const std::string& appName) {
    Services& s = Services::Get();
    if (s.engineAnalytics) s.engineAnalytics->CustomEvent(engineName, {});
    if (s.appAnalytics) s.appAnalytics->LogEvent(appName, {});
}

void GameAnalytics::SendCount(const std::string& name, const std::string& valueName, int count) {
    Services& s = Services::Get();
    if (s.engineAnalytics) s.engineAnalytics->CustomEvent(name, {{valueName, count}});
    if (s.appAnalytics) s.appAnalytics->LogEvent(name, {{valueName, std::int64_t{count}}});
}

void GameAnalytics::EventLog(int worldIndex, int packIndex, int levelIndex) {
    // The two milestones replace the general event rather than adding to it: (0, 0, 1) sends the
    // Level1 pair, (0, 1, 0) the Level10 pair, while (1, 0, 0) falls through to LevelSelected.
    if (worldIndex == 0 && packIndex == 0 && levelIndex == 1) {
        Send("Completed_Level1", "Complete_Level1");
    } else if (packIndex == 1 && worldIndex == 0 && levelIndex == 0) {
        Send("Completed_Level10", "Complete_Level10");
    } else {
        Services& s = Services::Get();
        if (s.engineAnalytics)
            s.engineAnalytics->CustomEvent(
                "LevelSelected",
                {{"PackSelected", packIndex}, {"WorldSelected", worldIndex}, {"LevelSelected", levelIndex}});
        if (s.appAnalytics) {
            const std::string levelUp = LevelUpEventName();
            // The configured name serves twice, as the event's name and as the key of its
            // "Level_Up" value.
            s.appAnalytics->LogEvent(levelUp, {{levelUp, std::string("Level_Up")},
                                               {"PackSelected", std::int64_t{packIndex}},
                                               {"WorldSelected", std::int64_t{worldIndex}},
                                               {"LevelSelected", std::int64_t{levelIndex}}});
        }
    }
}

void GameAnalytics::ExtraWordsCollected(int ExtraWordsCount) {
    SendCount("Extra_Words", "ExtraWordsCount", ExtraWordsCount);
}

void GameAnalytics::HintsUsed(int hintCount) { SendCount("Hints_Used", "HintsCount", hintCount); }

void GameAnalytics::ShufflesUsed(int shuffleCount) { SendCount("Shuffle_Used", "ShuffleCount", shuffleCount); }

void GameAnalytics::GameComplete() { Send("Game_Completed", "Game_Complete"); }

void GameAnalytics::RatePresses() { Send("Rate_Game", "Rate_Game"); }

void GameAnalytics::RewardVideoAdsWatched() { Send("Reward_Video_Ads_Watched", "Reward_Video_Ads_Watched"); }

void GameAnalytics::DailyPuzzleEvent(const std::string& name, const std::string& date, int streak) {
    int number = 0;
    // Dashes are skipped and digits appended: "2031-02-07" grows through 2031 and 203102 to
    // 20310207, which fits an int; an empty date gives 0.
    for (char c : date)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    Services& s = Services::Get();
    if (s.engineAnalytics) s.engineAnalytics->CustomEvent(name, {{"Date", number}, {"Streak", streak}});
    if (s.appAnalytics) s.appAnalytics->LogEvent(name, {{"Date", date}, {"Streak", std::int64_t{streak}}});
}

}  // namespace lumora
