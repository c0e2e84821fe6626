// The daily pool: which puzzle a date gets, and files the game must refuse.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/DailyPool.h"
#include "catalogue/LevelParameters.h"
#include "platform/DateTime.h"
#include "support/TempDir.h"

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

// The pool loads at every start: what is in its place must be refused quickly, whole, and with
// a reason, never crash, hang or eat memory.
TEST(DailyPoolDates, HostileFilesInThePoolsPlaceAreRefused) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string good = Pool(2);
    const std::string head = "<daily first=\"2027-01-01\"><puzzle><letters>t,e,a</letters><words>";
    const std::string tail = "</words></puzzle></daily>";
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a folder", [](const std::string& f) { fs::create_directory(f); }, "folder"},
        {"a fifo", [](const std::string& f) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const std::string& f) { fs::create_symlink("/dev/zero", f); }, "not a regular file"},
        {"a huge file", [&](const std::string& f) {
             std::ofstream(f) << good;
             fs::resize_file(f, 200u << 20);  // sparse: no disk taken
         }, "larger than"},
        {"a 7 MB word", [&](const std::string& f) { std::ofstream(f) << head << std::string(7u << 20, 'a') << tail; },
         "longer than"},
        {"text that is not UTF-8", [&](const std::string& f) { std::ofstream(f) << head << "t\xC3(a" << tail; },
         "not UTF-8"},
        {"an overlong form", [&](const std::string& f) { std::ofstream(f) << head << "t\xC0\xAF" "a" << tail; },
         "not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = dir.File(std::string("Daily-") + std::to_string(&c - cases.data()) + ".xml");
        c.make(file);
        DailyPool pool;
        EXPECT_FALSE(pool.Load(file));
        EXPECT_FALSE(pool.loaded());
        EXPECT_NE(pool.loadError().find(file), std::string::npos) << pool.loadError();
        EXPECT_NE(pool.loadError().find(c.says), std::string::npos) << pool.loadError();
    }
}

}  // namespace
}  // namespace lumora
