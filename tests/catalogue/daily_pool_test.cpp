// The daily pool: which puzzle a date gets, and files the game must refuse.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/DailyPool.h"
#include "catalogue/LevelParameters.h"
#include "platform/DateTime.h"

namespace lumora {
namespace {

std::string Pool(int puzzles, const std::string& first = "2027-02-27") {
    std::string xml = "<daily first=\"" + first + "\">";
    for (int i = 0; i < puzzles; ++i)
        xml += "<puzzle><letters>t,e,a</letters><words>ate,eat,tea" + std::string(i, 's') +
               "</words><additional_words>eta</additional_words></puzzle>";
    return xml + "</daily>";
}

DateTime Day(int y, int m, int d) { return DateTime{y, m, d, 13, 5, 0}; }

// Puzzle i on the i-th day from the first date: through month, year and leap-day ends, round
// again after the pool's end, and backwards round the pool for a date before the first one.
TEST(DailyPoolDates, EachDateHasOneStablePuzzleThatCyclesBothWays) {
    DailyPool pool;
    ASSERT_TRUE(pool.LoadFromText(Pool(5), "pool.xml")) << pool.loadError();
    ASSERT_EQ(pool.Count(), 5);
    struct Case {
        DateTime date;
        int index;
    };
    const Case cases[] = {
        {Day(2027, 2, 27), 0}, {Day(2027, 2, 28), 1}, {Day(2027, 3, 1), 2},   // no 29th in 2027
        {Day(2027, 3, 3), 4},  {Day(2027, 3, 4), 0},  {Day(2027, 3, 9), 0},   // round again
        {Day(2027, 2, 26), 4}, {Day(2027, 2, 22), 0}, {Day(2026, 12, 31), 2}, // before: 58 days
        {Day(2028, 2, 27), (365 % 5)}, {Day(2028, 2, 29), (367 % 5)}, {Day(2028, 3, 1), (368 % 5)},
    };
    for (const Case& c : cases) EXPECT_EQ(pool.IndexFor(c.date), c.index) << c.date.DateText();
    // The time of day never matters.
    EXPECT_EQ(pool.IndexFor(DateTime{2027, 3, 1, 0, 0, 0}), pool.IndexFor(DateTime{2027, 3, 1, 23, 59, 59}));

    LevelParameters level;
    level.isBonus = true;
    level.offeredBonusLetters = {"x"};
    pool.Fill(2, level);
    EXPECT_EQ(level.offeredLetters, (std::vector<std::string>{"t", "e", "a"}));
    EXPECT_EQ(level.targetWords, (std::vector<std::string>{"ate", "eat", "teass"}));
    EXPECT_EQ(level.additionalWords, std::vector<std::string>{"eta"});
    EXPECT_FALSE(level.isBonus);
    EXPECT_TRUE(level.offeredBonusLetters.empty());
}

TEST(DailyPoolDates, ShippedPoolLoadsAYearAndMore) {
    DailyPool pool;
    ASSERT_TRUE(pool.Load(std::string(LUMORA_SOURCE_DIR) + "/content/" + DailyPool::kFile)) << pool.loadError();
    EXPECT_GE(pool.Count(), 366);
    EXPECT_EQ(pool.IndexFor(pool.first()), 0);
}

TEST(DailyPoolDates, BadFilesAreRefusedWithTheReason) {
    struct Case {
        std::string xml, says;
    };
    const Case cases[] = {
        {"<daily first=\"2027-01-01\"><puzzle>", "pool.xml: "},
        {"<xml/>", "no <daily> element"},
        {Pool(2, "2027-02-30"), "\"2027-02-30\" is not YYYY-MM-DD"},
        {Pool(2, ""), "is not YYYY-MM-DD"},
        {Pool(0), "no puzzles"},
        {"<daily first=\"2027-01-01\"><puzzle><letters>t,e,a</letters><words/></puzzle></daily>",
         "puzzle 0 has no letters or no words"},
    };
    for (const Case& c : cases) {
        DailyPool pool;
        EXPECT_FALSE(pool.LoadFromText(c.xml, "pool.xml")) << c.xml;
        EXPECT_NE(pool.loadError().find(c.says), std::string::npos) << pool.loadError();
        EXPECT_FALSE(pool.loaded());
    }
    DailyPool missing;
    EXPECT_FALSE(missing.Load("/nonexistent/Daily.xml"));
    EXPECT_NE(missing.loadError().find("/nonexistent/Daily.xml"), std::string::npos);
}

}  // namespace
}  // namespace lumora
