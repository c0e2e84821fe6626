// The real program killed at random moments while the bot plays, then started again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <regex>
#include <thread>
#include <tuple>

#include "scenarios/ChildProcess.h"

namespace lumora::testing {
namespace {

namespace fs = std::filesystem;
using Position = std::tuple<int, int, int>;

struct Saved {
    bool ok = false;
    std::string integrity;
    int solved = 0, stars = 0;
    Position unlocked{0, 0, 0};
};

// Reads the store as the next start would find it, straight from the file.
Saved ReadStore(const std::string& file) {
    Saved s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    auto get = [&](const char* key) {
        int v = 0;
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT int_value FROM settings WHERE key = ?", -1, &q, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(q, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(q) == SQLITE_ROW) v = sqlite3_column_int(q, 0);
        }
        sqlite3_finalize(q);
        return v;
    };
    s.solved = get("LUMLastLevelSolved");
    s.stars = get("Stars");
    s.unlocked = {get("LastUnlockedPack"), get("LastUnlockedWorld"), get("LastUnlockedLevel")};
    s.ok = true;
    sqlite3_close(db);
    return s;
}

// The last level the child reported finished in its log, if any.
bool LastFinished(const std::string& log, Position& out) {
    static const std::regex line(R"(autoplay: finished level (\d+)/(\d+)/(\d+))");
    bool any = false;
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it) {
        out = {std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])};
        any = true;
    }
    return any;
}

// Waits until the child's log reports a finished level; false after the timeout.
bool WaitForFinish(const std::string& log, double timeoutSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    Position ignored;
    while (!LastFinished(ChildProcess::ReadFile(log), ignored)) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST(KillDuringPlay, NoFinishedLevelIsLostAndTheStoreStaysWhole) {
    char pattern[] = "/tmp/lumora-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string store = dir + "/settings.db";
    std::mt19937 rng(4242);
    Saved best;
    int finishesSeen = 0;

    for (int round = 0; round < 12; ++round) {
        ChildProcess child;
        ASSERT_TRUE(child.Start({"--headless", "--autoplay", "--log", "--data-dir", dir}, dir + "/out", dir + "/err"));
        // Odd rounds: anywhere from the first frames (the store being created) on. Even rounds:
        // just after a finish, the moment that matters most; waiting for it keeps those rounds
        // meaningful however slow the machine or the build is.
        if (round % 2 == 1 || !WaitForFinish(dir + "/err", 60))
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 700)(rng)));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 50)(rng)));
        child.Kill();

        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << "round " << round << ": the store was set aside as " << entry.path();
        if (!fs::exists(store)) continue;  // killed before the store was made
        const Saved now = ReadStore(store);
        ASSERT_TRUE(now.ok) << "round " << round;
        EXPECT_EQ(now.integrity, "ok") << "round " << round;
        EXPECT_GE(now.stars, best.stars) << "round " << round;
        EXPECT_GE(now.unlocked, best.unlocked) << "round " << round;
        Position finished;
        if (LastFinished(ChildProcess::ReadFile(dir + "/err"), finished)) {
            ++finishesSeen;
            // A first finish moved the unlock past the level before the bot could see its pop-up.
            // (The final level stays the last unlocked one; its finish is kept as "solved".)
            const bool kept = now.unlocked > finished || (finished == Position{6, 3, 15} && now.solved == 1);
            EXPECT_TRUE(kept) << "round " << round << ": a finished level was lost";
        }
        best = now;
    }
    EXPECT_GT(finishesSeen, 0);
    EXPECT_GT(best.stars, 0);

    // The game goes on from where it was.
    std::string out, err;
    EXPECT_EQ(ChildProcess::Run({"--headless", "--autoplay", "2", "--data-dir", dir}, out, err), 0) << err;
    EXPECT_NE(out.find("autoplay: 2 levels finished"), std::string::npos) << out;
    const Saved after = ReadStore(store);
    EXPECT_EQ(after.integrity, "ok");
    EXPECT_GT(after.unlocked, best.unlocked);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lumora::testing
