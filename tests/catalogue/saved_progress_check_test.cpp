// Stored values of the wrong type or out of range, as a damaged or hand-edited file holds them:
// each is repaired at load, said, and written back; nothing intact is written over.
#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SavedProgressCheck.h"
#include "catalogue/SettingsKeys.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using namespace lumora;
namespace K = SettingsKeys;

namespace {

// 9223372036854775807, the largest number a coin balance can hold; the table below expects it to
// be kept as it is, with no warning.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// 2 packs x 2 worlds x 3 levels of 3 target words: every level before (p, w, l) paid 3 stars.
std::string Fixture() { return catalogue_fixture::Catalogue(2, 2, 3); }

// One row to plant in the settings table. Both strings are pasted into the INSERT text, so `sql`
// must be valid SQL for exactly three columns.
struct Row {
    const char* key;
    const char* sql;  // the (type, int_value, text_value) columns as SQL
};

// One damaged file and what the load should make of it. `key` need not be the damaged row: the
// case with an unreadable LastUnlockedLevel looks at LastUnlockedWorld, since the position as a
// whole is worked out again.
struct Case {
    const char* what;
    std::vector<Row> rows;
    const char* key;          // the value to look at after the load
    std::int64_t expected;    // what it reads as (and what the file holds afterwards)
    bool repaired;            // a warning naming the key
};

// An intact progress: stars for the 8 levels before (1, 0, 2), and 500 coins.
const std::vector<Row> kIntact = {{"Stars", "0, 24, NULL"},          {"LastUnlockedPack", "0, 1, NULL"},
                                  {"LastUnlockedWorld", "0, 0, NULL"}, {"LastUnlockedLevel", "0, 2, NULL"},
                                  {"Coins", "0, 500, NULL"},           {"BonusWordsRequired", "0, 4, NULL"}};

// Puts the damaged rows after the intact ones. They are inserted in this order with INSERT OR
// REPLACE, so a damaged row takes the place of the intact row with the same key, and the rest of
// the progress stays.
std::vector<Row> With(std::vector<Row> rows) {
    std::vector<Row> all = kIntact;
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

// Reads the file over a separate read-only connection, so the answer is what is on disk and not
// what SettingsStore returns. A missing row, a row of another type or a value that is not an
// integer gives -12345, which no case expects.
std::int64_t Stored(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    std::int64_t v = -12345;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT int_value FROM settings WHERE key = ?1 AND type = 0", -1, &st, nullptr) ==
        SQLITE_OK) {
        sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
        // The storage class is checked first because sqlite3_column_int64 converts silently: 'abc'
        // would read as 0 and 2.5 as 2, and a bad value could pass for a repaired one.
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_INTEGER)
            v = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return v;
}

// The space after the key ends the match at the whole name, so a warning about a longer key that
// starts the same way does not count. Only entries at warning level are looked at.
bool Said(const std::string& key) {
    for (const Log::Entry& e : Log::Captured())
        if (e.level == Log::Level::Warning && e.text.find("repaired: " + key + " ") != std::string::npos) return true;
    return false;
}

TEST(SavedProgressCheck, EveryBadStoredValueIsRepairedSaidAndWrittenBack) {
    const Case cases[] = {
        {"stars as text in the number column", With({{"Stars", "0, 'abc', NULL"}}), "Stars", 24, true},
        {"stars stored as a text row", With({{"Stars", "1, NULL, '57'"}}), "Stars", 24, true},
        {"stars negative", With({{"Stars", "0, -5, NULL"}}), "Stars", 24, true},
        {"stars a fraction", With({{"Stars", "0, 2.5, NULL"}}), "Stars", 24, true},
        {"stars of an unknown type", With({{"Stars", "9, 24, NULL"}}), "Stars", 24, true},
        {"bad stars keep the position", With({{"Stars", "0, 'abc', NULL"}}), "LastUnlockedPack", 1, false},
        {"world -1", With({{"LastUnlockedWorld", "0, -1, NULL"}}), "LastUnlockedWorld", 0, true},
        {"level 9999", With({{"LastUnlockedLevel", "0, 9999, NULL"}}), "LastUnlockedLevel", 2, true},
        {"pack 99", With({{"LastUnlockedPack", "0, 99, NULL"}}), "LastUnlockedPack", 1, true},
        {"pack past 32 bits", With({{"LastUnlockedPack", "0, 4294967297, NULL"}}), "LastUnlockedPack", 1, true},
        {"level not a number: from the stars", With({{"Stars", "0, 10, NULL"}, {"LastUnlockedLevel", "0, 'x', NULL"}}),
         "LastUnlockedWorld", 1, true},
        {"coins not a number", With({{"Coins", "0, 'lots', NULL"}}), "Coins", K::DefaultCoins, true},
        {"coins negative", With({{"Coins", "0, -50, NULL"}}), "Coins", 0, true},
        {"coins at the 64-bit limit are kept", With({{"Coins", "0, 9223372036854775807, NULL"}}), "Coins", kMax, false},
        {"coins a blob", With({{"Coins", "0, x'00ff', NULL"}}), "Coins", K::DefaultCoins, true},
        {"sound switch 7", With({{"SoundOn", "0, 7, NULL"}}), "SoundOn", 1, true},
        {"music switch as text", With({{"MusicOn", "1, NULL, 'on'"}}), "MusicOn", 1, true},
        {"jar needs no words", With({{"BonusWordsRequired", "0, 0, NULL"}}), "BonusWordsRequired", 1, true},
        {"jar words negative", With({{"BonusWordsCollected", "0, -3, NULL"}}), "BonusWordsCollected", 0, true},
        {"daily reward day 40", With({{"LevelReward", "0, 40, NULL"}}), "LevelReward", 5, true},
        {"solved flag 2", With({{"LUMLastLevelSolved", "0, 2, NULL"}}), "LUMLastLevelSolved", 1, true},
        {"hint counter negative", With({{"LUMHintUsed", "0, -1, NULL"}}), "LUMHintUsed", 0, true},
        {"app starts as text", With({{"appStartedNumber", "1, NULL, '3'"}}), "appStartedNumber", 0, true},
        {"world as the text \"1\": from the stars", With({{"LastUnlockedWorld", "1, NULL, '1'"}}), "LastUnlockedWorld", 0,
         true},
        {"a text world keeps the level the stars reach", With({{"LastUnlockedWorld", "1, NULL, '1'"}}),
         "LastUnlockedLevel", 2, false},
        {"daily streak past what a day count holds", With({{"LUMDailyStreak", "0, 4294967296, NULL"}}), "LUMDailyStreak",
         2147483647, true},
    };
    int tried = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.File("settings.db");
        SettingsStore::Open(path);
        SettingsStore::Close();
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        for (const Row& r : c.rows) {
            const std::string sql = std::string("INSERT OR REPLACE INTO settings VALUES('") + r.key + "', " + r.sql + ")";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        }
        sqlite3_close(db);

        Log::StartCapture();
        Log::ClearCaptured();
        SettingsStore::Open(path);
        GlobalVariables::LoadCounters();
        LevelsParser parser;
        ASSERT_TRUE(parser.LoadFromText(Fixture(), "fixture.xml")) << parser.loadError();
        EXPECT_EQ(SettingsStore::Get().GetInt(c.key, -777), c.expected);
        EXPECT_EQ(Said(c.key), c.repaired);
        // The player is never treated as new: the intact progress survives every case.
        EXPECT_GT(GlobalVariables::stars(), 0);
        EXPECT_GE(std::make_tuple(parser.lastUnlockedPack(), parser.lastUnlockedWorld()), std::make_tuple(0, 1));
        SettingsStore::Close();
        Log::StopCapture();
        EXPECT_EQ(Stored(path, c.key), c.expected) << "the repair was not written back";
        ++tried;
    }
    std::printf("bad stored values: %d tried\n", tried);
}

// The daily keys against the day of the load: a clock once set ahead (or an edit) must not block
// every bonus and streak until that day comes, nor a huge value be rewritten on every word.
TEST(SavedProgressCheck, DailyKeysInTheFutureOrOfAnySizeAreRepaired) {
    const DateTime today{2027, 1, 5, 9, 0, 0};
    struct Daily {
        const char* what;
        std::string last, days, progress;  // "" leaves the key out
        std::int64_t streak;
        std::string lastAfter, daysAfter;
        std::int64_t streakAfter;
        bool progressKept;
    };
    const std::string big(50u << 20, 'a');
    const std::string record = "2027-01-05|tea|eta|0";
    const Daily cases[] = {
        {"an intact calendar stays", "2027-01-04", "2027-01-03,2027-01-04", record, 2, "2027-01-04", "2027-01-03,2027-01-04",
         2, true},
        {"the last day far ahead falls back to the latest real one", "9999-12-31", "2027-01-03,2027-01-04,9999-12-31", "",
         3, "2027-01-04", "2027-01-03,2027-01-04", 3, true},
        {"a year ahead and no solved day left: no streak", "2028-01-05", "2028-01-05", "", 1, "", "", 0, true},
        {"a last day that is no date", "yesterday", "2027-01-04", "", 4, "2027-01-04", "2027-01-04", 4, true},
        {"solved days with junk in them", "2027-01-04", "2027-01-04,bogus,2027-02-30", "", 1, "2027-01-04", "2027-01-04",
         1, true},
        {"found words of 50 MB", "2027-01-04", "2027-01-04", big, 1, "2027-01-04", "2027-01-04", 1, false},
    };
    for (const Daily& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        SettingsStore::Open(dir.File("settings.db"));
        SettingsStore& store = SettingsStore::Get();
        if (!c.last.empty()) store.SetString(K::DailyLastSolved, c.last);
        if (!c.days.empty()) store.SetString(K::DailySolvedDays, c.days);
        if (!c.progress.empty()) store.SetString(K::DailyProgress, c.progress);
        store.SetInt(K::DailyStreak, c.streak);
        Log::StartCapture();
        Log::ClearCaptured();
        const int repairs = SavedProgressCheck::CheckDaily(store, today);
        Log::StopCapture();
        const bool intact = &c == &cases[0];
        EXPECT_EQ(repairs == 0, intact);
        EXPECT_EQ(store.GetString(K::DailyLastSolved), c.lastAfter);
        EXPECT_EQ(store.GetString(K::DailySolvedDays), c.daysAfter);
        EXPECT_EQ(store.GetInt(K::DailyStreak), c.streakAfter);
        EXPECT_EQ(store.HasKey(K::DailyProgress), c.progressKept && !c.progress.empty());
        if (!intact) {
            EXPECT_TRUE(Said(K::DailyLastSolved) || Said(K::DailySolvedDays) || Said(K::DailyProgress));
        }
        SettingsStore::Close();
    }
}

// Three stars for each level passed: world 1 of pack 0 has 3 levels before it, giving 9; level 2
// of pack 1 has the 6 levels of pack 0 and 2 more before it, giving 24.
TEST(SavedProgressCheck, StarsBeforeALevelCountEveryEarlierFirstFinish) {
    Log::StartCapture();
    LevelsParser parser;
    ASSERT_TRUE(parser.LoadFromText(Fixture(), "fixture.xml"));
    EXPECT_EQ(SavedProgressCheck::StarsBefore(parser, 0, 0, 0), 0);
    EXPECT_EQ(SavedProgressCheck::StarsBefore(parser, 0, 1, 0), 9);
    EXPECT_EQ(SavedProgressCheck::StarsBefore(parser, 1, 0, 2), 24);
    Log::StopCapture();
    Log::ClearCaptured();
    SettingsStore::Close();
}

}  // namespace
