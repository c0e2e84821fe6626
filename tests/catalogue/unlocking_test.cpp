#include <tuple>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/GameSession.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/ProgressListener.h"
#include "catalogue/SettingsKeys.h"
#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using namespace lumora;
namespace K = SettingsKeys;
using Position = std::tuple<int, int, int>;

namespace {

// 3 packs x 2 worlds x 3 levels; level l has l + 1 target words, so the stars show which level paid.
std::string ThreePacks() {
    return catalogue_fixture::Catalogue(3, 2, 3, [](int, int, int l) {
        const char* words[] = {"eat", "eat,tea", "eat,tea,sat"};
        return catalogue_fixture::Level("no", "e,a,t,s", words[l]);
    });
}

class Unlocking : public ::testing::Test {
protected:
    EngineContext engine;  // fresh per test, made before the parser below
    void SetUp() override {
        SettingsStore::Open(path);
        Log::StartCapture();
        GameSession::Current().progressListener = &listener;
    }
    void TearDown() override {
        SettingsStore::Close();  // before the folder goes
    }
    // A player who has `stars` and whose last unlocked level is `last`.
    void Start(int stars, Position last) {
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(K::Stars, stars);
        s.SetInt(K::LastUnlockedPack, std::get<0>(last));
        s.SetInt(K::LastUnlockedWorld, std::get<1>(last));
        s.SetInt(K::LastUnlockedLevel, std::get<2>(last));
        s.Save();
        Boot();
    }
    void Boot() {
        GlobalVariables::LoadCounters();
        ASSERT_TRUE(parser.LoadFromText(ThreePacks(), "fixture.xml")) << parser.loadError();
    }
    void Finish(Position level) {
        std::tie(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()) = level;
        parser.CheckIfLastLevelWasFinished();
    }
    Position Last() const { return {parser.lastUnlockedPack(), parser.lastUnlockedWorld(), parser.lastUnlockedLevel()}; }
    // What a second reader of the database file sees: only flushed values.
    Position StoredLast() const {
        int p = -1, w = -1, l = -1;
        catalogue_fixture::StoredInt(path, K::LastUnlockedPack, p);
        catalogue_fixture::StoredInt(path, K::LastUnlockedWorld, w);
        catalogue_fixture::StoredInt(path, K::LastUnlockedLevel, l);
        return {p, w, l};
    }
    int StoredStars() const {
        int stars = -1;
        catalogue_fixture::StoredInt(path, K::Stars, stars);
        return stars;
    }

    TempDir dir;
    std::string path = dir.File("settings.db");
    LevelsParser parser;
    // Counts what the achievements would hear.
    struct CountingListener : ProgressListener {
        int calls = 0;
        void ProgressUnlocked() override { ++calls; }
    } listener;
};

TEST_F(Unlocking, FirstFinishOnAFreshInstallUnlocksTheNextLevel) {
    Boot();
    EXPECT_EQ(Last(), Position(0, 0, 0));
    Finish({0, 0, 0});
    EXPECT_EQ(Last(), Position(0, 0, 1));
    EXPECT_EQ(StoredLast(), Position(0, 0, 1));
    EXPECT_EQ(GlobalVariables::stars(), 1);
    EXPECT_EQ(StoredStars(), 1);
    EXPECT_TRUE(Log::Contains("Level povecan"));
    EXPECT_EQ(listener.calls, 1);
}

TEST_F(Unlocking, FinishingTheLastUnlockedLevelMovesOnByLevelWorldOrPack) {
    struct Case {
        Position last;
        Position next;
        const char* log;
        int stars;  // 10 before, plus the level's target words
    } cases[] = {
        {{1, 1, 1}, {1, 1, 2}, "Level povecan", 12},
        {{0, 0, 2}, {0, 1, 0}, "World povecan", 13},
        {{0, 1, 2}, {1, 0, 0}, "Pack povecan", 13},
        {{1, 1, 2}, {2, 0, 0}, "Pack povecan", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.last));
        Log::ClearCaptured();
        Start(10, c.last);
        EXPECT_EQ(Last(), c.last);
        Finish(c.last);
        EXPECT_EQ(Last(), c.next);
        EXPECT_EQ(StoredLast(), c.next);
        EXPECT_EQ(GlobalVariables::stars(), c.stars);
        EXPECT_EQ(StoredStars(), c.stars);
        ASSERT_EQ(Log::Captured().size(), 1u);
        EXPECT_EQ(Log::Captured()[0].text, c.log);
    }
}

TEST_F(Unlocking, ReplayingAnEarlierLevelChangesNothing) {
    Start(10, {1, 0, 2});
    for (Position earlier : {Position(0, 0, 0), Position(1, 0, 1), Position(0, 1, 2), Position(2, 0, 0)}) {
        Finish(earlier);
        EXPECT_EQ(Last(), Position(1, 0, 2));
        EXPECT_EQ(GlobalVariables::stars(), 10);
    }
    EXPECT_EQ(StoredLast(), Position(1, 0, 2));
    EXPECT_EQ(StoredStars(), 10);
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(listener.calls, 0);
}

TEST_F(Unlocking, TheFinalLevelStaysUnlockedAndPaysItsStarsEveryTime) {
    Start(50, {2, 1, 2});
    Finish({2, 1, 2});
    EXPECT_EQ(Last(), Position(2, 1, 2));
    EXPECT_EQ(GlobalVariables::stars(), 53);
    Finish({2, 1, 2});
    EXPECT_EQ(Last(), Position(2, 1, 2));
    EXPECT_EQ(GlobalVariables::stars(), 56);
    EXPECT_EQ(StoredStars(), 56);
    EXPECT_EQ(StoredLast(), Position(2, 1, 2));
    EXPECT_TRUE(Log::Captured().empty());
    EXPECT_EQ(listener.calls, 2);
}

TEST_F(Unlocking, StoredPositionIsIgnoredWhileThereAreNoStars) {
    Start(0, {2, 1, 2});
    EXPECT_EQ(Last(), Position(0, 0, 0));
    Finish({2, 1, 2});
    EXPECT_EQ(GlobalVariables::stars(), 0);  // not the last unlocked level, so no progress
    Finish({0, 0, 0});
    EXPECT_EQ(Last(), Position(0, 0, 1));
    // The stale pack and world are not left next to the new level: the next run starts here.
    EXPECT_EQ(StoredLast(), Position(0, 0, 1));
    LevelsParser again;
    GlobalVariables::LoadCounters();
    ASSERT_TRUE(again.LoadFromText(ThreePacks(), "fixture.xml"));
    EXPECT_EQ(Position(again.lastUnlockedPack(), again.lastUnlockedWorld(), again.lastUnlockedLevel()), Position(0, 0, 1));
}

TEST_F(Unlocking, CatalogueLoadCreatesTheProgressKeysOnFirstStart) {
    Boot();
    SettingsStore& s = SettingsStore::Get();
    for (const char* key : {K::LastUnlockedPack, K::LastUnlockedWorld, K::LastUnlockedLevel}) {
        EXPECT_TRUE(s.HasKey(key)) << key;
        EXPECT_EQ(s.GetInt(key), 0) << key;
    }
}

TEST_F(Unlocking, GivenTargetWordCountIsWhatThePlayerEarns) {
    Boot();
    Finish({0, 0, 0});  // selection stays (0, 0, 0); the last unlocked is now (0, 0, 1)
    LevelsParser::selectedLevel() = 1;
    parser.CheckIfLastLevelWasFinished(7);
    EXPECT_EQ(GlobalVariables::stars(), 8);
}

TEST_F(Unlocking, NextLevelSelectionWalksLevelsWorldsAndPacksAndStopsAtTheEnd) {
    Boot();
    struct Case {
        Position from;
        Position to;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 0, 2}, {0, 1, 0}},
        {{0, 1, 2}, {1, 0, 0}},
        {{2, 1, 1}, {2, 1, 2}},
        {{2, 1, 2}, {2, 1, 2}},
    };
    for (const Case& c : cases) {
        std::tie(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()) = c.from;
        parser.IncrementLastSelectedLevel();
        EXPECT_EQ(Position(LevelsParser::selectedPack(), LevelsParser::selectedWorld(), LevelsParser::selectedLevel()), c.to)
            << testing::PrintToString(c.from);
    }
    EXPECT_EQ(parser.lastUnlockedLevel(), 0);  // moving the selection unlocks nothing
    EXPECT_FALSE(SettingsStore::Get().HasKey("SelectedLevel"));
}

}  // namespace
