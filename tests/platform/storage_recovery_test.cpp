/*
 * Checks how the settings store copes with files and folders it cannot use as they are. A bad file
 * is built in the test's folder and then opened: the store must keep its bytes under another name,
 * log a warning and carry on with a fresh file. Where no file can be created it must work in
 * memory and report its saves as failed, while folders that are merely missing are created without
 * a warning.
 */
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using lumora::Log;
using lumora::EngineContext;
using lumora::SettingsStore;

namespace {

class StorageRecovery : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(); }
    bool WarningLogged() const {
        for (const Log::Entry& e : Log::Captured())
            if (e.level == Log::Level::Warning) return true;
        return false;
    }
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> found;
        for (auto& entry : std::filesystem::directory_iterator(dir.path)) {
            std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (name.rfind("settings.db.corrupt-", 0) == 0) found.push_back(entry.path().string());
        }
        return found;
    }
    // Must stay above engine, since members are destroyed in reverse order.
    TempDir dir;
    EngineContext engine;  // a fresh one per test; it closes its store before the folder goes
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const std::string& bytes) {
    // Opening for output empties an existing file, and the temporary stream closes at the end of
    // the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A real store with enough rows to span several pages, then its inner pages overwritten.
std::string DamagedDatabase(const std::string& path) {
    SettingsStore::Open(path);
    for (int i = 0; i < 400; ++i) SettingsStore::Get().SetString("key" + std::to_string(i), std::string(40, 'v'));
    SettingsStore::Close();
    // Fold the write-ahead log into the main file so the damage below hits the real pages.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = ReadAll(path);
    // The first 4096 bytes, SQLite's header among them, stay intact, so the file still starts like
    // a database. After that every third byte is overwritten: 4096, 4099, 4102 and so on.
    for (size_t i = 4096; i < bytes.size(); i += 3) bytes[i] = static_cast<char>(0xA5);
    WriteAll(path, bytes);
    return bytes;
}

TEST_F(StorageRecovery, BadFileIsKeptAsideAndAFreshStoreWorks) {
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> make;
    };
    const Case cases[] = {
        {"not a database", [](const std::string& p) {
             std::string junk = "this is not a database, just text the player should still find";
             WriteAll(p, junk);
             return junk;
         }},
        {"damaged pages", DamagedDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File("settings.db");
        // Both cases use the same path, so what the first one left must go, or the second would
        // find two set-aside files instead of one.
        std::filesystem::remove(path);
        for (auto& f : SetAsideFiles()) std::filesystem::remove(f);
        std::string original = c.make(path);
        // Cleared once the bad file is built, so a warning found below comes from opening it.
        Log::ClearCaptured();

        SettingsStore::Open(path);
        SettingsStore& s = SettingsStore::Get();
        EXPECT_TRUE(WarningLogged());
        EXPECT_TRUE(s.persistent());
        EXPECT_FALSE(s.HasKey("key1"));
        std::vector<std::string> aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // Compared as a bool so that a failure does not print two whole binary files.
        EXPECT_TRUE(ReadAll(aside[0]) == original) << "the set-aside file differs from the bad one";

        s.SetInt("Coins", 55);
        ASSERT_TRUE(s.Save());
        SettingsStore::Close();
        SettingsStore::Open(path);
        EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), 55);
        SettingsStore::Close();
    }
}

TEST_F(StorageRecovery, UnwritablePlaceFallsBackToMemory) {
    // A regular file where the data directory should be: nothing can be created below it.
    WriteAll(dir.File("blocked"), "x");
    SettingsStore::Open(dir.File("blocked/lumora/settings.db"));
    SettingsStore& s = SettingsStore::Get();
    EXPECT_FALSE(s.persistent());
    EXPECT_TRUE(WarningLogged());
    s.SetInt("Coins", 90);
    // Nothing reaches a disk, and the store says so instead of calling it saved.
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.unsaved());
    EXPECT_NE(s.problem(), lumora::SaveProblem::None);
    // The failed save does not discard the value, which stays readable for the rest of the
    // session.
    EXPECT_EQ(s.GetInt("Coins"), 90);
    // Other tables still get a working (in-memory) database.
    EXPECT_TRUE(s.Exec("CREATE TABLE outbox (name TEXT)"));
}

TEST_F(StorageRecovery, MissingFoldersAreCreated) {
    const std::string path = dir.File("data/lumora/settings.db");
    SettingsStore::Open(path);
    EXPECT_TRUE(SettingsStore::Get().persistent());
    EXPECT_FALSE(WarningLogged());
    SettingsStore::Get().SetInt("Stars", 3);
    ASSERT_TRUE(SettingsStore::Get().Save());
    SettingsStore::Close();
    SettingsStore::Open(path);
    EXPECT_EQ(SettingsStore::Get().GetInt("Stars"), 3);
}

}  // namespace
