// The real program against a second window, another program's lock and an empty store.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <tuple>

#include "scenarios/ChildProcess.h"
#include "support/TempDir.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;

// Holds the store's write lock from this process, as another program would.
class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        locked_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~WriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    bool locked() const { return locked_; }

private:
    sqlite3* db_ = nullptr;
    bool locked_ = false;
};

std::string LastFinished(const std::string& log) {
    static const std::regex line(R"(autoplay: finished level (\d+/\d+/\d+))");
    std::string last;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        last = (*it)[1];
    return last;
}

TEST(Saves, ASecondGameOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    TempDir dir;
    ChildProcess first;
    ASSERT_TRUE(first.Start({"--headless", "--data-dir", dir.path}, dir.File("out1"), dir.File("err1")));
    // The first is up once its store exists.
    for (int i = 0; i < 1000 && !fs::exists(dir.File("settings.db")); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(dir.File("settings.db")));

    std::string out, err;
    EXPECT_EQ(ChildProcess::Run({"--headless", "--autoplay", "1", "--data-dir", dir.path}, out, err), 1);
    EXPECT_NE(err.find("another Lumora is already running with the data folder " + dir.path), std::string::npos) << err;
    EXPECT_EQ(out.find("levels finished"), std::string::npos) << "the second game played";

    // The lock goes with its process, however it ends.
    first.Kill();
    EXPECT_EQ(ChildProcess::Run({"--headless", "--autoplay", "1", "--data-dir", dir.path}, out, err), 0) << err;
}

TEST(Saves, AnotherProgramsLockNeitherFreezesNorLosesProgressSilently) {
    TempDir dir;
    std::string out, err;
    ASSERT_EQ(ChildProcess::Run({"--headless", "--autoplay", "2", "--log", "--data-dir", dir.path}, out, err), 0) << err;
    ASSERT_EQ(LastFinished(err), "0/0/1");

    std::string reached;
    {
        WriteLock other(dir.File("settings.db"));
        ASSERT_TRUE(other.locked());
        const auto start = std::chrono::steady_clock::now();
        const int code = ChildProcess::Run({"--headless", "--autoplay", "3", "--log", "--data-dir", dir.path}, out, err);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Loaded from the locked file, not started over at the first level.
        EXPECT_EQ(LastFinished(err), "0/0/4") << err;
        // Each save used to wait two seconds for the lock: a dozen of them here.
        EXPECT_LT(seconds, 15.0);
        EXPECT_EQ(code, 1) << "quitting with unsaved progress reported success";
        EXPECT_NE(err.find("progress of this run could not be saved"), std::string::npos) << err;
        EXPECT_NE(err.find("another program holds a lock"), std::string::npos) << err;
    }
    // Nothing of the locked run reached the file, and the game says so instead of pretending.
    ASSERT_EQ(ChildProcess::Run({"--headless", "--autoplay", "1", "--log", "--data-dir", dir.path}, out, err), 0) << err;
    EXPECT_EQ(LastFinished(err), "0/0/2");
}

TEST(Saves, AnEmptyStoreStartsFreshWithANote) {
    TempDir dir;
    { std::ofstream(dir.File("settings.db"), std::ios::trunc); }
    std::string out, err;
    EXPECT_EQ(ChildProcess::Run({"--headless", "--frames", "3", "--data-dir", dir.path}, out, err), 0) << err;
    EXPECT_NE(err.find("is empty (0 bytes); starting with fresh settings"), std::string::npos) << err;
}

// The data folder deleted while the bot plays: the game notices at its next save, makes the
// folder again and writes everything there, so the next run goes on from the last finish.
TEST(Saves, ADataFolderDeletedWhilePlayingIsMadeAgainWithTheProgress) {
    TempDir root;
    const std::string data = root.File("data");
    ChildProcess game;
    ASSERT_TRUE(game.Start({"--headless", "--autoplay", "30", "--log", "--data-dir", data}, root.File("out"),
                           root.File("err")));
    // Gone after the second finish, while later ones are still to come.
    bool removed = false;
    for (int i = 0; i < 6000 && !removed; ++i) {
        if (ChildProcess::ReadFile(root.File("err")).find("autoplay: finished level 0/0/1") != std::string::npos) {
            fs::remove_all(data);
            removed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(removed) << "the bot never finished its second level";
    const int code = game.Wait(120);
    const std::string err = ChildProcess::ReadFile(root.File("err"));
    EXPECT_EQ(code, 0) << err;
    ASSERT_NE(err.find("was deleted while playing; it was made again and progress saved there"), std::string::npos)
        << "the deletion came after the last save: " << err;
    const std::string last = LastFinished(err);
    ASSERT_FALSE(last.empty());

    // Every finish of the run reached the new folder: the next run starts after the last one.
    std::string out, next;
    ASSERT_EQ(ChildProcess::Run({"--headless", "--autoplay", "1", "--log", "--data-dir", data}, out, next), 0) << next;
    const std::string after = LastFinished(next);
    int p = 0, w = 0, l = 0, p2 = 0, w2 = 0, l2 = 0;
    ASSERT_EQ(std::sscanf(last.c_str(), "%d/%d/%d", &p, &w, &l), 3);
    ASSERT_EQ(std::sscanf(after.c_str(), "%d/%d/%d", &p2, &w2, &l2), 3) << next;
    EXPECT_GT(std::make_tuple(p2, w2, l2), std::make_tuple(p, w, l)) << "went back from " << last << " to " << after;
    EXPECT_TRUE(fs::exists(data + "/lumora.lock"));
}

}  // namespace
}  // namespace lumora::testing
