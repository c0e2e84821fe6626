/*
 * Covers the settings store on a working disk: defaults for absent keys, values that return after
 * a reopen, and how saves map to SQLite transactions. A value can be read as soon as it is set,
 * and Save or Close brings it to the file, so tests reopen the same path to tell stored values
 * from those held in memory. Two tests use the handle from db() to count commits and to query
 * another table on the store's own connection.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "platform/EngineContext.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using lumora::EngineContext;
using lumora::SettingsStore;

namespace {

class StorageValues : public ::testing::Test {
protected:
    TempDir dir;
    EngineContext engine;  // a fresh one per test; it closes its store before the folder goes
};

int CountCommits(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;  // let the commit go ahead
}

TEST_F(StorageValues, MissingKeysReadAsDefaultsAndHasKeyTellsThemApart) {
    SettingsStore::Open(dir.File("settings.db"));
    SettingsStore& s = SettingsStore::Get();
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_EQ(s.GetInt("Coins"), 0);
    EXPECT_EQ(s.GetString("VremeQuit"), "");

    // These are the very values that missing keys read as, so only HasKey can tell set from
    // absent.
    s.SetInt("Coins", 0);
    s.SetString("VremeQuit", "");
    EXPECT_TRUE(s.HasKey("Coins"));
    EXPECT_TRUE(s.HasKey("VremeQuit"));
    // Keys are case-sensitive, and a value of the other type reads as the default.
    EXPECT_FALSE(s.HasKey("coins"));
    EXPECT_EQ(s.GetString("Coins", "none"), "none");
    EXPECT_EQ(s.GetInt("VremeQuit", -1), -1);
}

TEST_F(StorageValues, SavedValuesComeBackAfterReopenUnchanged) {
    const std::string path = dir.File("settings.db");
    // The quote would end the literal in a statement built by joining strings, so getting it back
    // unchanged shows that the store treats it as plain data.
    const std::string tricky = "2026-12-22 18:00:00'); DROP TABLE settings; --";
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    s.SetInt("Coins", -17);
    s.SetInt("Stars", 2147483647);
    s.SetString("VremeQuit", tricky);
    s.SetInt("Gone", 1);
    ASSERT_TRUE(s.Save());
    // The first save has already written Gone, so the second must remove an existing row.
    s.DeleteKey("Gone");
    s.SetInt("Coins", 40);  // changed again after a save
    ASSERT_TRUE(s.Save());
    SettingsStore::Close();

    SettingsStore::Open(path);
    SettingsStore& r = SettingsStore::Get();
    EXPECT_TRUE(r.persistent());
    EXPECT_EQ(r.GetInt("Coins"), 40);
    EXPECT_EQ(r.GetInt("Stars"), 2147483647);
    EXPECT_EQ(r.GetString("VremeQuit"), tricky);
    EXPECT_FALSE(r.HasKey("Gone"));

    r.DeleteAll();
    ASSERT_TRUE(r.Save());
    SettingsStore::Close();
    SettingsStore::Open(path);
    EXPECT_FALSE(SettingsStore::Get().HasKey("Coins"));
    EXPECT_FALSE(SettingsStore::Get().HasKey("VremeQuit"));
}

TEST_F(StorageValues, CloseWritesPendingChanges) {
    const std::string path = dir.File("settings.db");
    SettingsStore::Open(path);
    SettingsStore::Get().SetInt("LUMHintUsed", 3);  // a counter written without a flush
    SettingsStore::Close();
    SettingsStore::Open(path);
    EXPECT_EQ(SettingsStore::Get().GetInt("LUMHintUsed"), 3);
}

TEST_F(StorageValues, EverySaveIsOneTransactionAndAnUnchangedSaveWritesNothing) {
    SettingsStore::Open(dir.File("settings.db"));
    SettingsStore& s = SettingsStore::Get();
    int commits = 0;
    // Hooked in after Open, so commits made while opening do not count.
    sqlite3_commit_hook(s.db(), CountCommits, &commits);

    for (const char* key : {"Stars", "Coins", "BonusWordsRequired", "BonusWordsCollected", "BonusCoinsAmount"})
        s.SetInt(key, 7);
    s.SetString("VremeQuit", "x");
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(commits, 1);

    ASSERT_TRUE(s.Save());
    EXPECT_EQ(commits, 1);

    s.DeleteKey("VremeQuit");
    s.SetInt("Coins", 8);
    ASSERT_TRUE(s.Save());
    // The deletion and the changed value share one commit, taking the count from 1 to 2 and not to
    // 3.
    EXPECT_EQ(commits, 2);
    // Removes the hook while the counter still exists; the store closes after this function
    // returns, and a commit then would write through a dangling pointer.
    sqlite3_commit_hook(s.db(), nullptr, nullptr);
}

TEST_F(StorageValues, ExecGivesOtherTablesTheSameDatabase) {
    SettingsStore::Open(dir.File("settings.db"));
    SettingsStore& s = SettingsStore::Get();
    EXPECT_TRUE(s.Exec("CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY, name TEXT)"));
    EXPECT_TRUE(s.Exec("INSERT INTO outbox(name) VALUES('level_up')"));
    EXPECT_FALSE(s.Exec("INSERT INTO no_such_table VALUES(1)"));

    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(s.db(), "SELECT count(*) FROM outbox", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // The failed statement above leaves the earlier insert in place.
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    // An unfinalized statement would keep the connection from closing fully.
    sqlite3_finalize(st);
}

}  // namespace
