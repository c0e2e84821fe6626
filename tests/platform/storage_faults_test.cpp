// The store under a full disk, another process's lock, damaged pages and odd stored rows.
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/storage/DataDirLock.h"
#include "platform/storage/SettingsStore.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

using lumora::Log;
using lumora::SaveProblem;
using lumora::SettingsStore;

namespace {

// The store is reached through static calls, so an open one would carry over from test to test;
// closing it on both sides keeps them apart. TearDown runs before the members are destroyed, so
// the store is closed while its folder still exists.
class StorageFaults : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::Close();
        Log::StartCapture();
        Log::ClearCaptured();
    }
    void TearDown() override {
        SettingsStore::Close();
        Log::StopCapture();
    }
    bool AnythingSetAside() const {
        for (auto& entry : std::filesystem::directory_iterator(dir.path))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    // A store with some progress in it, closed cleanly.
    void MakeStore(std::int64_t coins) {
        SettingsStore::Open(path);
        SettingsStore::Get().SetInt("Coins", coins);
        SettingsStore::Get().SetInt("Stars", 122);
        ASSERT_TRUE(SettingsStore::Get().Save());
        SettingsStore::Close();
    }
    TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::string path = dir.File("settings.db");
};

// What the next start would find in the file, read past the store.
std::int64_t OnDisk(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened, the query cannot be prepared or the key has no row.
    // The batch test relies on this to see that nothing has been committed yet.
    std::int64_t v = -1;
    // A connection of its own sees committed data only, so changes still pending in the store do
    // not show up here.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT int_value FROM settings WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    // Runs on the failure path too, because SQLite usually hands back a handle even when opening
    // fails; closing a null one does nothing.
    sqlite3_close(db);
    return v;
}

TEST_F(StorageFaults, FullDiskAtStartKeepsTheFileAndPlaysFromIt) {
    MakeStore(777);
    FaultyDisk disk;
    // Comes after MakeStore, so 777 and 122 are already in the file when writes begin to be
    // refused.
    disk.SetFull(true);
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    EXPECT_FALSE(AnythingSetAside()) << "a healthy store on a full disk was set aside";
    EXPECT_EQ(s.GetInt("Coins"), 777);
    EXPECT_EQ(s.GetInt("Stars"), 122);
    EXPECT_NE(s.problem(), SaveProblem::None);
    // Proves that the store ran into the fault; otherwise the checks above could pass without a
    // single refused write.
    EXPECT_GT(disk.refusedWrites(), 0);

    s.SetInt("Coins", 780);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.unsaved());
    // Space comes back: the pending change is written by the next try.
    disk.SetFull(false);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(s.problem(), SaveProblem::None);
    EXPECT_FALSE(s.unsaved());
    SettingsStore::Close();
    EXPECT_EQ(OnDisk(path, "Coins"), 780);
    EXPECT_EQ(OnDisk(path, "Stars"), 122);
}

TEST_F(StorageFaults, DiskFillingDuringPlayKeepsChangesPendingAndSaysSo) {
    MakeStore(100);
    FaultyDisk disk;
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    disk.SetFull(true);
    for (int level = 1; level <= 5; ++level) {
        s.SetInt("Coins", 100 + level);
        EXPECT_FALSE(s.Save()) << level;
    }
    EXPECT_EQ(s.problem(), SaveProblem::DiskFull);
    EXPECT_TRUE(s.unsaved());
    // Said once, not on every retry.
    int warnings = 0;
    for (const Log::Entry& e : Log::Captured()) warnings += e.level == Log::Level::Warning;
    EXPECT_EQ(warnings, 1);

    disk.SetFull(false);
    EXPECT_EQ(OnDisk(path, "Coins"), 100);
    s.Tick(10.0);  // the main loop's retry, at most once a second of game time
    s.Tick(10.5);
    EXPECT_TRUE(s.unsaved());
    s.Tick(11.0);
    EXPECT_FALSE(s.unsaved());
    EXPECT_EQ(s.problem(), SaveProblem::None);
    EXPECT_EQ(OnDisk(path, "Coins"), 105);
}

// A second process that takes the store's write lock and keeps it until told to let go.
class LockHolder {
public:
    // Forks a child with its own SQLite connection and uses two pipes: ready brings back whether
    // the lock was taken, and release keeps the child waiting inside its transaction. BEGIN
    // IMMEDIATE shuts out other writers, while the exclusive lock under a rollback journal shuts
    // out readers as well. A constructor cannot return failure, so tests must check locked()
    // before relying on the lock.
    LockHolder(const std::string& path, bool exclusiveRollback) {
        int ready[2], release[2];
        if (pipe(ready) != 0 || pipe(release) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            close(release[1]);
            sqlite3* db = nullptr;
            sqlite3_open(path.c_str(), &db);
            if (exclusiveRollback) sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
            int rc = sqlite3_exec(db, exclusiveRollback ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            // Sets Stars to its own value, so the transaction holds a real write without changing
            // what the tests read later.
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, "UPDATE settings SET int_value = int_value WHERE key = 'Stars'", nullptr, nullptr,
                                  nullptr);
            char c = rc == SQLITE_OK ? 1 : 0;
            if (write(ready[1], &c, 1) != 1) _exit(1);
            // Waits for the byte from Release. A result of 0, when the parent has gone and its
            // write end with it, also lets the child commit and leave.
            if (read(release[0], &c, 1) < 0) _exit(1);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            // Has to follow the COMMIT, as SQLite cannot switch to WAL inside a transaction.
            if (exclusiveRollback) sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        // If the parent kept this end open, the read below would hang when the child died before
        // answering.
        close(ready[1]);
        close(release[0]);
        release_ = release[1];
        char c = 0;
        // Needs both a byte and the value 1: a 0 means the child did not get the lock, and no byte
        // means it ended first.
        locked_ = read(ready[0], &c, 1) == 1 && c == 1;
        close(ready[0]);
    }
    // Returns after the child has exited, so its lock is gone when the caller saves next. Setting
    // release_ to -1 makes a second call do nothing, which the destructor needs after an explicit
    // release.
    void Release() {
        if (release_ < 0) return;
        char c = 1;
        if (write(release_, &c, 1) != 1) {}
        close(release_);
        release_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    ~LockHolder() { Release(); }
    bool locked() const { return locked_; }

private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

// The steady clock does not jump when the system time is adjusted, so it suits the tight limit
// checked with it.
double SecondsOf(const std::function<void()>& fn) {
    const auto start = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(StorageFaults, AnotherProcessHoldingTheWriteLockNeverFreezesASave) {
    MakeStore(300);
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    LockHolder other(path, false);
    ASSERT_TRUE(other.locked());
    s.SetInt("Coins", 301);
    // Starts as true so that the false expected below can come only from Save itself.
    bool saved = true;
    // The old store waited two seconds here for every save.
    EXPECT_LT(SecondsOf([&] { saved = s.Save(); }), 0.2);
    EXPECT_FALSE(saved);
    EXPECT_EQ(s.problem(), SaveProblem::Locked);
    EXPECT_TRUE(s.unsaved());
    other.Release();
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(OnDisk(path, "Coins"), 301);
}

TEST_F(StorageFaults, StoreLockedAtStartIsLoadedAndWrittenOnceFree) {
    for (bool exclusiveRollback : {false, true}) {
        SCOPED_TRACE(exclusiveRollback ? "exclusive lock, rollback journal" : "write transaction, WAL");
        // Both rounds share one file, so this puts Coins back to 500 after the first round has
        // left 510 there.
        MakeStore(500);
        // Taken before Open, so the store meets the lock while loading and not just while saving.
        // In the second round the lock bars even reading, yet 500 and 122 must still be loaded.
        LockHolder other(path, exclusiveRollback);
        ASSERT_TRUE(other.locked());
        SettingsStore::Open(path);
        SettingsStore& s = SettingsStore::Get();
        EXPECT_FALSE(AnythingSetAside());
        EXPECT_EQ(s.GetInt("Coins"), 500) << "the locked store was not loaded";
        EXPECT_EQ(s.GetInt("Stars"), 122);
        s.SetInt("Coins", 510);
        EXPECT_FALSE(s.Save());
        EXPECT_NE(s.problem(), SaveProblem::None);
        other.Release();
        EXPECT_TRUE(s.Save());
        SettingsStore::Close();
        EXPECT_EQ(OnDisk(path, "Coins"), 510);
    }
}

TEST_F(StorageFaults, DamagedFileGivesUpItsReadableRowsBeforeItIsSetAside) {
    SettingsStore::Open(path);
    // Rows key1000 to key1599 spread over many pages, so losing one page leaves most of them
    // readable.
    for (int i = 0; i < 600; ++i) SettingsStore::Get().SetString("key" + std::to_string(1000 + i), std::string(60, 'v'));
    SettingsStore::Get().SetInt("Coins", 4321);
    SettingsStore::Close();
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Leaving WAL mode folds the log into the main file, so the bytes read next contain all the
    // rows.
    sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // One table page in the middle of the file turned to noise.
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A page of the table itself (its rows hold the long values), past the middle.
    const size_t page = 4096, victim = bytes.find(std::string(60, 'v'), bytes.size() / 2) / page;
    ASSERT_GT(bytes.size() / page, 6u);
    // Also catches a search that found nothing: npos divided by the page size and multiplied back
    // still lies far beyond the end of the file.
    ASSERT_LT(victim * page, bytes.size());
    for (size_t i = victim * page; i < (victim + 1) * page; ++i) bytes[i] = static_cast<char>(0xA5 ^ i);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    EXPECT_TRUE(AnythingSetAside());
    EXPECT_TRUE(s.persistent());
    int kept = 0;
    for (int i = 0; i < 600; ++i) kept += s.HasKey("key" + std::to_string(1000 + i));
    EXPECT_GT(kept, 300) << "the readable rows were thrown away with the bad page";
    // If all 600 survived, the damage would have missed the rows and the test would show nothing.
    EXPECT_LT(kept, 600);
    bool said = false;
    for (const Log::Entry& e : Log::Captured()) said |= e.text.find("carried over") != std::string::npos;
    EXPECT_TRUE(said);
    // They are in the fresh file, not only in memory.
    SettingsStore::Close();
    SettingsStore::Open(path);
    int reread = 0;
    for (int i = 0; i < 600; ++i) reread += SettingsStore::Get().HasKey("key" + std::to_string(1000 + i));
    EXPECT_EQ(reread, kept);
}

TEST_F(StorageFaults, RowsOfTheWrongShapeReadAsBadAndBigValuesKeepAllTheirBits) {
    MakeStore(1);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // Written past the store while it is closed. The first two rows put text and a fraction where
    // an integer belongs, and the third has 7 in its second column, so these three must read as
    // Bad. The last is valid and holds the largest 64-bit integer.
    sqlite3_exec(db,
                 "INSERT OR REPLACE INTO settings VALUES('Stars', 0, 'abc', NULL);"
                 "INSERT OR REPLACE INTO settings VALUES('Half', 0, 2.5, NULL);"
                 "INSERT OR REPLACE INTO settings VALUES('Odd', 7, 3, NULL);"
                 "INSERT OR REPLACE INTO settings VALUES('Coins', 0, 9223372036854775807, NULL);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    using Kind = SettingsStore::Kind;
    EXPECT_EQ(s.KindOf("Stars"), Kind::Bad);
    EXPECT_EQ(s.RawText("Stars"), "abc");
    // A Bad row reads as the caller's default, here -5, although RawText still returns its
    // content.
    EXPECT_EQ(s.GetInt("Stars", -5), -5);
    EXPECT_EQ(s.KindOf("Half"), Kind::Bad);
    EXPECT_EQ(s.KindOf("Odd"), Kind::Bad);
    EXPECT_EQ(s.KindOf("Nothing"), Kind::Missing);
    EXPECT_EQ(s.GetInt("Coins"), std::numeric_limits<std::int64_t>::max());
    // At the top of the range an increment stays put instead of wrapping round to a negative
    // number.
    EXPECT_EQ(s.Increment("Coins"), std::numeric_limits<std::int64_t>::max());
    // 2 to the power of 40 is 1099511627776, too big for 32 bits, so a narrowing conversion on the
    // way to the file would alter it.
    s.SetInt("Big", std::int64_t{1} << 40);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(OnDisk(path, "Big"), std::int64_t{1} << 40);
    EXPECT_EQ(SettingsStore::SaturatingAdd(std::numeric_limits<std::int64_t>::min(), -1),
              std::numeric_limits<std::int64_t>::min());
}

// SQLite calls this for each commit with the pointer given at registration. Returning 0 lets the
// commit proceed; any other value would turn it into a rollback.
int CountCommits(void* counter) {
    ++*static_cast<int*>(counter);
    return 0;
}

TEST_F(StorageFaults, ABatchReachesTheDiskInOneTransaction) {
    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    int commits = 0;
    sqlite3_commit_hook(s.db(), CountCommits, &commits);
    {
        SettingsStore::Batch finish;
        s.SetInt("LastUnlockedLevel", 3);
        EXPECT_TRUE(s.Save());
        s.SetInt("Stars", 9);
        EXPECT_TRUE(s.Save());
        EXPECT_EQ(commits, 0);
        EXPECT_EQ(OnDisk(path, "Stars"), -1);
    }
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(OnDisk(path, "Stars"), 9);
    EXPECT_EQ(OnDisk(path, "LastUnlockedLevel"), 3);
    sqlite3_commit_hook(s.db(), nullptr, nullptr);  // closing commits too, after `commits` is gone
}

TEST_F(StorageFaults, OneProcessAtATimeHoldsADataFolder) {
    std::string reason;
    ASSERT_TRUE(lumora::DataDirLock::Acquire(dir.path, &reason)) << reason;
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    pid_t child = fork();
    if (child == 0) {
        lumora::DataDirLock::Release();  // the child's copy of the parent's descriptor
        std::string why;
        char refused = lumora::DataDirLock::Acquire(dir.path, &why) ? 0 : 1;
        if (write(answer[1], &refused, 1) != 1) _exit(2);
        // Ends the child without running destructors, so its copy of the fixture does not touch
        // the folder the parent is still using.
        _exit(0);
    }
    close(answer[1]);
    // Starts as the answer for a lock that was granted, so only a real refusal from the child can
    // satisfy the check below.
    char refused = 0;
    ASSERT_EQ(read(answer[0], &refused, 1), 1);
    close(answer[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(refused, 1);
    lumora::DataDirLock::Release();
    EXPECT_TRUE(lumora::DataDirLock::Acquire(dir.path, &reason));
    lumora::DataDirLock::Release();
}


// The data folder deleted or swapped for another while playing: the next save notices that
// its file is no longer the one at its path and writes everything (other tables too) there.
TEST_F(StorageFaults, AFolderDeletedOrReplacedWhilePlayingGetsTheWholeProgressBack) {
    namespace fs = std::filesystem;
    const std::string folder = dir.File("data");
    const std::string file = folder + "/settings.db";
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "deleted");
        fs::remove_all(folder);
        SettingsStore::Open(file);
        SettingsStore& s = SettingsStore::Get();
        s.SetInt("Stars", 118);
        s.SetString("LUMDailyLastSolved", "2027-01-04");
        ASSERT_TRUE(s.Save());
        ASSERT_TRUE(s.Exec("CREATE TABLE IF NOT EXISTS outbox(name TEXT); INSERT INTO outbox VALUES('LevelFinished')"));

        fs::remove_all(folder);
        if (replaced) {
            fs::create_directory(folder);
            std::ofstream(file) << "another game's file";
        }
        s.SetInt("Stars", 121);
        ASSERT_TRUE(s.Save()) << s.problemDetail();
        EXPECT_EQ(s.recreations(), 1);
        EXPECT_NE(s.recreationNote().find(replaced ? "replaced" : "deleted"), std::string::npos) << s.recreationNote();
        EXPECT_FALSE(s.unsaved());
        // Later saves go to the new file and find it theirs.
        s.SetInt("Coins", 7);
        ASSERT_TRUE(s.Save());
        EXPECT_EQ(s.recreations(), 1);
        SettingsStore::Close();

        EXPECT_EQ(OnDisk(file, "Stars"), 121);
        EXPECT_EQ(OnDisk(file, "Coins"), 7);
        SettingsStore::Open(file);
        EXPECT_EQ(SettingsStore::Get().GetString("LUMDailyLastSolved"), "2027-01-04");
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(SettingsStore::Get().db(), "SELECT count(*) FROM outbox", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        sqlite3_finalize(st);
        SettingsStore::Close();
        bool keptOther = false;
        for (auto& entry : fs::directory_iterator(folder))
            keptOther |= entry.path().filename().string().find("settings.db.replaced-") == 0;
        EXPECT_EQ(keptOther, replaced);
    }
}

// Where no folder can be made again, the progress stays pending and the store says so.
TEST_F(StorageFaults, AFolderThatCannotBeMadeAgainLeavesTheProgressPending) {
    namespace fs = std::filesystem;
    const std::string folder = dir.File("data");
    SettingsStore::Open(folder + "/settings.db");
    SettingsStore& s = SettingsStore::Get();
    s.SetInt("Stars", 5);
    ASSERT_TRUE(s.Save());
    fs::remove_all(folder);
    std::ofstream(folder) << "a file where the folder was";
    s.SetInt("Stars", 6);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.unsaved());
    EXPECT_NE(s.problem(), SaveProblem::None);
}

// Anything at the lock's place that cannot be locked refuses the start, naming the file; only a
// plain lock file left by a game that is gone is taken over.
TEST_F(StorageFaults, ALockThatCannotBeTakenRefusesTheStart) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const std::string& lock)> make;
        bool starts;
        const char* says;
    };
    const std::string target = dir.File("elsewhere");
    const std::vector<Case> cases = {
        {"left by a game that is gone", [](const std::string& lock) { std::ofstream(lock) << "x"; }, true, ""},
        {"a folder", [](const std::string& lock) { fs::create_directory(lock); }, false, "is a folder"},
        {"a dangling link", [&](const std::string& lock) { fs::create_symlink(target + "-missing", lock); }, false,
         "is a symbolic link"},
        {"a link to a file", [&](const std::string& lock) {
             std::ofstream(target) << "x";
             fs::create_symlink(target, lock);
         }, false, "is a symbolic link"},
        {"a fifo", [](const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }, false,
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        const std::string lock = folder.File("lumora.lock");
        c.make(lock);
        std::string reason;
        EXPECT_EQ(lumora::DataDirLock::Acquire(folder.path, &reason), c.starts) << reason;
        EXPECT_EQ(lumora::DataDirLock::held(), c.starts);
        if (!c.starts) {
            EXPECT_NE(reason.find(lock), std::string::npos) << reason;
            EXPECT_NE(reason.find(c.says), std::string::npos) << reason;
        }
        lumora::DataDirLock::Release();
    }
}

TEST_F(StorageFaults, TheFirstStartMakesTheFolderAndLocksIt) {
    const std::string fresh = dir.File("new/folder");
    std::string reason;
    ASSERT_TRUE(lumora::DataDirLock::Acquire(fresh, &reason)) << reason;
    EXPECT_TRUE(lumora::DataDirLock::held());
    EXPECT_TRUE(reason.empty()) << reason;
    EXPECT_TRUE(std::filesystem::is_regular_file(fresh + "/lumora.lock"));
    lumora::DataDirLock::Release();
}

}  // namespace
