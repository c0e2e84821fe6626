#include <gtest/gtest.h>

#include <cstdlib>

#include "autoplay/AutoPlayer.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "meta/DailyRewards.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "app/desktop/DesktopGameService.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SceneManager.h"
#include "scenarios/PlayThrough.h"

using namespace lumora;
using lumora::testing::PlayThrough;

namespace {

namespace K = SettingsKeys;

class AutoplayTest : public PlayThrough {};

// A new player from the intro through the menus and the map, playing the first world.
TEST_F(AutoplayTest, PlaysTheFirstWorldFromTheIntro) {
    AutoPlayer& bot = Start(16);
    ASSERT_TRUE(RunUntilDone(16 * 90.f)) << bot.Summary();
    EXPECT_FALSE(bot.stalled()) << bot.Summary();
    EXPECT_EQ(bot.stats.levelsFinished, 16);

    LevelsParser* parser = LevelsParser::levelParser();
    EXPECT_EQ(parser->lastUnlockedPack(), 0);
    EXPECT_EQ(parser->lastUnlockedWorld(), 1);
    EXPECT_EQ(parser->lastUnlockedLevel(), 0);
    EXPECT_EQ(StoredInt(K::LastUnlockedWorld), 1);
    EXPECT_EQ(StoredInt(K::LastUnlockedLevel), 0);

    const int stars = TargetWordsOfFirstLevels(16);
    EXPECT_EQ(GlobalVariables::stars(), stars);
    EXPECT_EQ(StoredInt(K::Stars), stars);
    // Every finish paid a coin per target word; hints cost 25 each.
    EXPECT_EQ(StoredInt(K::Coins), GlobalVariables::coins());
    EXPECT_GE(GlobalVariables::coins(), K::DefaultCoins + stars - GlobalVariables::hintCost() * bot.stats.hintsBought);
    EXPECT_EQ(StoredInt(K::BonusWordsCollected), GlobalVariables::bonusWordsCollected());
    // The bot did the things a player does, all through the pointer.
    EXPECT_GE(bot.stats.swipes + bot.stats.hintsBought, stars);
    EXPECT_EQ(bot.stats.wrongSwipes, 0) << "every swipe over the wheel met exactly its letters";
    EXPECT_GT(bot.stats.extraWords, 0);
    EXPECT_EQ(StoredInt(K::ExtraWordsFoundCount), bot.stats.extraWords);
    EXPECT_EQ(StoredInt(K::HintUsed), bot.stats.hintsBought);
    EXPECT_EQ(StoredInt(K::ShuffleUsed), bot.stats.shuffles);
}

// A player back the next day: the daily reward pops up over the menu, the bot collects it and
// goes on to play.
TEST_F(AutoplayTest, CollectsTheDailyRewardOnTheNextDay) {
    SettingsStore& store = SettingsStore::Get();
    store.SetString(K::VremeQuit, DateTime{2026, 3, 10, 21, 0, 0}.ToText());
    store.SetInt(K::LevelReward, 1);
    store.Save();
    DateTime::SetNowSource([] { return DateTime{2026, 3, 11, 9, 30, 0}; });

    AutoPlayer& bot = Start(2);
    ASSERT_TRUE(RunUntilDone(3 * 90.f)) << bot.Summary();
    EXPECT_EQ(bot.stats.dailyRewards, 1);
    EXPECT_EQ(bot.stats.levelsFinished, 2);
    EXPECT_EQ(StoredInt(K::LevelReward), 2);
    const int stars = TargetWordsOfFirstLevels(2);
    EXPECT_GE(GlobalVariables::coins(), K::DefaultCoins + DailyRewards::DailyRewardAmount[2] + stars -
                                          GlobalVariables::hintCost() * bot.stats.hintsBought);
}

}  // namespace

namespace {

// The whole catalogue from a fresh install to the end-of-game congratulation. Long: the test
// command runs it on its own (ctest -L long); a plain run of the suite skips it.
TEST_F(AutoplayTest, LongPlaysTheWholeCatalogueToTheCongratulation) {
    if (!std::getenv("LUMORA_LONG")) GTEST_SKIP() << "set LUMORA_LONG=1 (ctest -L long runs it)";
    AutoPlayer& bot = Start(0, 11);
    LevelsParser* parser = LevelsParser::levelParser();
    int levels = 0;
    for (int p = 0; p < parser->PackCount(); ++p)
        for (int w = 0; w < parser->WorldCount(p); ++w) levels += parser->LevelCount(p, w);

    bool congratulated = false;
    const float end = Engine::time() + levels * 90.f;
    while (Engine::time() < end && !bot.done()) {
        Engine::Frame();
        if (SceneObject* congo = SceneManager::FindByName("CongoText"))
            congratulated = congratulated || congo->activeInHierarchy();
    }
    ASSERT_TRUE(bot.done()) << bot.Summary();
    EXPECT_FALSE(bot.stalled()) << bot.Summary();
    RecordProperty("summary", bot.Summary());
    EXPECT_EQ(bot.stats.levelsFinished, levels);
    EXPECT_EQ(bot.stats.wrongSwipes, 0);
    EXPECT_TRUE(congratulated);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");

    // Progress: the final level stays the last unlocked one, now marked solved.
    EXPECT_EQ(StoredInt(K::LastLevelSolved), 1);
    EXPECT_EQ(StoredInt(K::LastUnlockedPack), LevelsParser::kFinalPack);
    EXPECT_EQ(StoredInt(K::LastUnlockedWorld), LevelsParser::kFinalWorld);
    EXPECT_EQ(StoredInt(K::LastUnlockedLevel), LevelsParser::kFinalLevel);
    const int stars = TargetWordsOfFirstLevels(levels);
    EXPECT_EQ(StoredInt(K::Stars), stars);
    EXPECT_EQ(GlobalVariables::stars(), stars);
    EXPECT_EQ(StoredInt(K::Coins), GlobalVariables::coins());
    EXPECT_GE(GlobalVariables::coins(), K::DefaultCoins + stars - GlobalVariables::hintCost() * bot.stats.hintsBought);
    EXPECT_GT(bot.stats.jarClaims, 0);
    // Every milestone on the way was reached, the last one with the final level.
    const auto achievements = DesktopGameService::Achievements();
    EXPECT_EQ(achievements.size(), 8u);
    for (const auto& a : achievements) EXPECT_TRUE(a.unlocked) << a.key;
}

}  // namespace
