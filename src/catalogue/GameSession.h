#pragma once
#include <cstdint>

namespace lumora {

class AchievementToast;
class Achievements_LeaderBoard;
class AdsManager;
class AutoPlayer;
class DailyPuzzle;
class DailyRewards;
class FriendPuzzle;
class GameAnalytics;
class GameplayManager;
class GlobalVariables;
class LevelSelectManager;
class LevelsMap;
class LevelsParser;
class Main;
class ProgressListener;
class SoundManager;

// The game's run state: counters, the curtain's flags, the selection, the jar, the sound, daily
// and rate switches, and the single instances. It lives in the engine context, so a fresh
// context is a fresh game, as a new install would start. The classes reach their fields through
// accessors of the same names (GlobalVariables::coins(), GameplayManager::gameplayManager(), ...).
//
// A new field: add it here with its new-install value, then an accessor in the class that owns
// it, `static T& name() { return GameSession::Current().name; }`.
struct GameSession {
    // GlobalVariables
    int64_t stars = 0;  // 64-bit and saturating: a long run never wraps to a negative count
    int64_t coins = 0;
    int32_t hintCost = 25;
    bool playLoadingDepartAtTheBegining = false;
    bool backFromGameplay = false;
    bool playLastLevel = true;
    int32_t bonusWordsRequired = 0;
    int32_t bonusWordsCollected = 0;
    int32_t bonusCoinsAmount = 0;
    GlobalVariables* globalVariables = nullptr;

    // MapLists: the "maxletters" of the world the world list laid out last (0 until it has been
    // shown in this run); LevelsParser::maxLetterCount() reads it for the swipe trail.
    int32_t mapMaxLetterCount = 0;

    // LevelsParser: the level to play
    int32_t selectedPack = 0;
    int32_t selectedWorld = 0;
    int32_t selectedLevel = 0;
    LevelsParser* levelParser = nullptr;

    // GameplayManager
    GameplayManager* gameplayManager = nullptr;
    bool gameFinished = false;
    bool isBonus = false;

    // SoundManager: 1 on, 0 off
    int musicOn = 1;
    int soundOn = 1;
    SoundManager* soundManager = nullptr;

    // SplashScene: this launch came through the splash (the first launch shows the how-to-play)
    bool cameThroughSplash = false;

    // Rate
    int appStartedNumber = 0;
    int alreadyRated = 0;

    // DailyRewards
    int LevelReward = 0;
    DailyRewards* dailyRewards = nullptr;

    // Handed down by the layers above the catalogue while they run: the map its lists and
    // transitions, the achievements what earning progress unlocks.
    LevelsMap* levelsMap = nullptr;
    ProgressListener* progressListener = nullptr;

    // The other single instances
    GameAnalytics* gameAnalytics = nullptr;
    Main* main = nullptr;
    LevelSelectManager* levelSelectManager = nullptr;
    DailyPuzzle* dailyPuzzle = nullptr;
    AdsManager* adsManager = nullptr;
    Achievements_LeaderBoard* achievementsLeaderBoard = nullptr;
    AchievementToast* achievementToast = nullptr;
    AutoPlayer* autoPlayer = nullptr;
    FriendPuzzle* friendPuzzle = nullptr;

    // The session of the current engine context, made with the context's first use of it.
    static GameSession& Current();
};

}  // namespace lumora
