// How far the player has come, counted per world and per pack from the last unlocked level.
#include <gtest/gtest.h>

#include <tuple>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/LevelProgress.h"
#include "catalogue/LevelsParser.h"
#include "platform/EngineContext.h"
#include "support/LevelsParserTestAccess.h"

namespace lumora {
namespace {

class LevelProgressTest : public ::testing::Test {
protected:
    EngineContext engine;
    LevelsParser parser;
    void SetUp() override { ASSERT_TRUE(parser.LoadFromText(catalogue_fixture::Catalogue(7, 4, 16), "fixture.xml")); }
    void Reach(int p, int w, int l) { LevelsParserTestAccess::Reach(parser, p, w, l); }
};

TEST_F(LevelProgressTest, WorldsAndPacksCountTheLevelsBeforeTheLastUnlockedOne) {
    struct Case {
        int p, w, l;
        bool finalSolved;
        int world00, world12, pack0, pack1, pack6;
    };
    const Case cases[] = {
        {0, 0, 0, false, 0, 0, 0, 0, 0},            // fresh
        {0, 0, 5, false, 5, 0, 5, 0, 0},            // inside the first world
        {1, 2, 5, false, 16, 5, 64, 37, 0},         // earlier worlds and packs whole
        {6, 3, 15, false, 16, 16, 64, 64, 63},      // the final level reached, not solved
        {6, 3, 15, true, 16, 16, 64, 64, 64},       // and solved: only the flag tells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p << "," << c.w << "," << c.l << (c.finalSolved ? " solved" : ""));
        Reach(c.p, c.w, c.l);
        const LevelProgress progress(parser, c.finalSolved);
        EXPECT_EQ(progress.SolvedInWorld(0, 0), c.world00);
        EXPECT_EQ(progress.SolvedInWorld(1, 2), c.world12);
        EXPECT_EQ(progress.SolvedInPack(0), c.pack0);
        EXPECT_EQ(progress.SolvedInPack(1), c.pack1);
        EXPECT_EQ(progress.SolvedInPack(6), c.pack6);
        EXPECT_EQ(progress.LevelsInPack(6), 64);
    }
}

TEST_F(LevelProgressTest, TheCurrentLevelIsTheLastUnlockedOneUntilTheGameIsDone) {
    Reach(1, 2, 5);
    const LevelProgress playing(parser, false);
    EXPECT_TRUE(playing.IsSolved(1, 2, 4));
    EXPECT_FALSE(playing.IsSolved(1, 2, 5));
    EXPECT_TRUE(playing.IsCurrent(1, 2, 5));
    EXPECT_FALSE(playing.IsCurrent(1, 2, 4));
    EXPECT_FALSE(playing.IsCurrent(1, 2, 6));

    Reach(6, 3, 15);
    EXPECT_TRUE(LevelProgress(parser, false).IsCurrent(6, 3, 15));
    const LevelProgress done(parser, true);
    EXPECT_TRUE(done.IsSolved(6, 3, 15));
    EXPECT_FALSE(done.IsCurrent(6, 3, 15));
}

}  // namespace
}  // namespace lumora
