#pragma once

// Every key the game keeps in the settings store, with its default. Keys are case-sensitive and
// stored literally: changing one loses the players' saved value, so never rename them.
// "(flush)" marks writes that are followed by SettingsStore::Save() straight away.
namespace lumora::SettingsKeys {

// Progress: the last unlocked level. Created with 0 at catalogue load while "Stars" is 0;
// written by the unlocking step (flush).
inline constexpr const char* LastUnlockedPack = "LastUnlockedPack";
inline constexpr const char* LastUnlockedWorld = "LastUnlockedWorld";
inline constexpr const char* LastUnlockedLevel = "LastUnlockedLevel";

// Counters loaded when GlobalVariables is created; written there at first start.
inline constexpr const char* Stars = "Stars";                              // unlocking (flush)
inline constexpr const char* Coins = "Coins";                              // AddCoins (flush)
inline constexpr const char* BonusWordsRequired = "BonusWordsRequired";    // jar claim
inline constexpr const char* BonusWordsCollected = "BonusWordsCollected";  // jar claim, level finished
inline constexpr const char* BonusCoinsAmount = "BonusCoinsAmount";        // jar claim

// The words in the jar, oldest first, comma-separated (string). "BonusWordsCollected" says how
// many of them count: a level left unfinished takes its words back by lowering the count.
inline constexpr const char* JarWords = "LUMJarWords";

inline constexpr int DefaultStars = 0;
inline constexpr int DefaultCoins = 100;
inline constexpr int DefaultBonusWordsRequired = 4;
inline constexpr int DefaultBonusWordsCollected = 0;
inline constexpr int DefaultBonusCoinsAmount = 5;

// 1 once the final level (6, 3, 15) was finished; written by level finished without a flush of
// its own (the unlocking step just before it flushed).
inline constexpr const char* LastLevelSolved = "LUMLastLevelSolved";

// 1 once the achievement of that name ("achievement_wow") was toasted on this device; the key
// is this prefix and the name (flush).
inline constexpr const char* AchievementToastedPrefix = "AchievementToasted_";

// Lifetime counters for analytics, raised by one each time; written without a flush.
inline constexpr const char* ExtraWordsFoundCount = "LUMExtraWordsFoundCount";
inline constexpr const char* ShuffleUsed = "LUMShuffleUsed";
inline constexpr const char* HintUsed = "LUMHintUsed";

// Sound switches (1 on, 0 off): both written as 1 when the sound player starts and "SoundOn" is
// absent; the sound buttons write them (flush).
inline constexpr const char* SoundOn = "SoundOn";
inline constexpr const char* MusicOn = "MusicOn";

// Rate prompt: app starts counted by the splash scene (1 when absent), reset to 0 by the rate
// check (flush); "alreadyRated" 1 once answered (flush).
inline constexpr const char* AppStartedNumber = "appStartedNumber";
inline constexpr const char* AlreadyRated = "alreadyRated";

// Daily rewards: the calendar day (1 to 5) last collected, 0 before the first; and the local date
// and time text of the last collection (string, flush).
inline constexpr const char* LevelReward = "LevelReward";
inline constexpr const char* VremeQuit = "VremeQuit";

// The daily puzzle (each written with a flush). The puzzle under way: "DATE|targets|extras" with
// the date as YYYY-MM-DD and the found words comma-separated, kept until that puzzle is solved or
// another date's puzzle is started. The streak of consecutive days with a solved puzzle of the
// day, the date it was last lengthened (YYYY-MM-DD), and the solved days, comma-separated and
// oldest first (a year's worth is kept for the calendar).
inline constexpr const char* DailyProgress = "LUMDailyProgress";
inline constexpr const char* DailyStreak = "LUMDailyStreak";
inline constexpr const char* DailyLastSolved = "LUMDailyLastSolved";
inline constexpr const char* DailySolvedDays = "LUMDailySolvedDays";
// Puzzles made by players and played here, latest last: "CODE|targets in all|found targets|extras|hinted|hints|S" joined by ";".
inline constexpr const char* FriendPuzzles = "LUMFriendPuzzles";

// Reminder notifications: 1 once set up on this device (flush).
inline constexpr const char* NotificationsSet = "NotificationsSet";

// The player's settings (1 on, 0 off; each written with a flush by its switch): less motion (no
// confetti, shakes, drifting particles or breathing buttons), cells marked by shape as well as
// colour, larger text, and a buzz on a found word where the device can buzz (on when absent).
inline constexpr const char* ReducedMotion = "LUMReducedMotion";
inline constexpr const char* HighContrast = "LUMHighContrast";
inline constexpr const char* LargerText = "LUMLargerText";
inline constexpr const char* Vibration = "LUMVibration";
// 1 once the how-to-play cards were seen through; a one-line tip of that name ("hint",
// "shuffle", "jar", "coin", "bonus") 1 once shown: the key is this prefix and the name (flush).
inline constexpr const char* HowToPlaySeen = "LUMHowToPlaySeen";
inline constexpr const char* SeenTipPrefix = "LUMSeenTip_";

}  // namespace lumora::SettingsKeys
