// The real program killed at random moments while the bot plays, then started again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>
#include <thread>
#include <tuple>

#include "catalogue/LevelsParser.h"
#include "catalogue/SavedProgressCheck.h"
#include "platform/Log.h"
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

// The stars every first finish before the unlocked level paid, from the shipped catalogue.
std::int64_t StarsEarnedBefore(const Position& unlocked) {
    static LevelsParser* parser = [] {
        auto* p = new LevelsParser;
        Log::StartCapture();
        p->Load();
        Log::StopCapture();
        Log::ClearCaptured();
        return p;
    }();
    return SavedProgressCheck::StarsBefore(*parser, std::get<0>(unlocked), std::get<1>(unlocked), std::get<2>(unlocked));
}

struct Tally {
    int kills = 0, finishesSeen = 0, lost = 0, inconsistent = 0;
};

// Starts the bot on one data folder again and again and kills it. Odd rounds (or every round
// with `anyMoment`): anywhere from the first frames (the store being created) on. Even rounds:
// just after a finish, the moment that matters most; waiting for it keeps those rounds
// meaningful however slow the machine or the build is.
// With `restartAtTheEnd` a finished catalogue starts over in an empty folder.
Tally KillRounds(const std::string& dir, int rounds, unsigned seed, bool anyMoment, int maxDelayMs,
                 bool restartAtTheEnd = false) {
    const std::string store = dir + "/settings.db";
    std::mt19937 rng(seed);
    Saved best;
    Tally t;
    std::int64_t deficit = 0;  // stars missing from what the finishes paid, as last seen
    for (int round = 0; round < rounds; ++round) {
        ChildProcess child;
        EXPECT_TRUE(child.Start({"--headless", "--autoplay", "--log", "--data-dir", dir}, dir + "/out", dir + "/err"));
        if (anyMoment || round % 2 == 1 || !WaitForFinish(dir + "/err", 60))
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, maxDelayMs)(rng)));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 50)(rng)));
        child.Kill();
        ++t.kills;

        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
                << "round " << round << ": the store was set aside as " << entry.path();
        if (!fs::exists(store)) continue;  // killed before the store was made
        const Saved now = ReadStore(store);
        EXPECT_TRUE(now.ok) << "round " << round;
        if (!now.ok) continue;
        EXPECT_EQ(now.integrity, "ok") << "round " << round;
        EXPECT_GE(now.stars, best.stars) << "round " << round;
        EXPECT_GE(now.unlocked, best.unlocked) << "round " << round;
        // The bot plays each level once, in order: the stars are exactly what the finishes
        // before the unlocked level paid (the final level pays again on every finish).
        const bool atFinal = now.unlocked == Position{6, 3, 15};
        const std::int64_t earned = StarsEarnedBefore(now.unlocked);
        const std::int64_t missing = atFinal ? std::max<std::int64_t>(0, earned - now.stars) : earned - now.stars;
        if (missing != deficit) {  // counted once, in the round that made it
            deficit = missing;
            ++t.inconsistent;
            ADD_FAILURE() << "round " << round << ": " << now.stars << " stars at " << std::get<0>(now.unlocked) << "/"
                          << std::get<1>(now.unlocked) << "/" << std::get<2>(now.unlocked) << ", where the finishes paid "
                          << earned;
        }
        Position finished;
        if (LastFinished(ChildProcess::ReadFile(dir + "/err"), finished)) {
            ++t.finishesSeen;
            // A first finish moved the unlock past the level before the bot could see its pop-up.
            // (The final level stays the last unlocked one; its finish is kept as "solved".)
            const bool kept = now.unlocked > finished || (finished == Position{6, 3, 15} && now.solved == 1);
            if (!kept) {
                ++t.lost;
                ADD_FAILURE() << "round " << round << ": a finished level was lost";
            }
        }
        best = now;
        if (now.solved == 1 && restartAtTheEnd) {
            // The whole catalogue is done and the bot has nothing left to play: a new player.
            for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
            best = {};
            deficit = 0;
        }
    }
    return t;
}

TEST(KillDuringPlay, NoFinishedLevelIsLostAndTheStoreStaysWhole) {
    char pattern[] = "/tmp/lumora-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const Tally t = KillRounds(dir, 12, 4242, false, 700);
    EXPECT_GT(t.finishesSeen, 0);
    const Saved best = ReadStore(dir + "/settings.db");
    EXPECT_GT(best.stars, 0);

    // The game goes on from where it was.
    std::string out, err;
    EXPECT_EQ(ChildProcess::Run({"--headless", "--autoplay", "2", "--data-dir", dir}, out, err), 0) << err;
    EXPECT_NE(out.find("autoplay: 2 levels finished"), std::string::npos) << out;
    const Saved after = ReadStore(dir + "/settings.db");
    EXPECT_EQ(after.integrity, "ok");
    // A fast machine's bot may have finished the whole catalogue between the kills: its last level
    // stays the last unlocked one and pays again.
    if (best.unlocked == Position{6, 3, 15})
        EXPECT_GT(after.stars, best.stars);
    else
        EXPECT_GT(after.unlocked, best.unlocked);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Two hundred kills at random moments of a long run. Long: the sanitizer build leaves it out.
TEST(KillDuringPlay, LongTwoHundredRandomKillsLoseNothing) {
    if (!std::getenv("LUMORA_LONG")) GTEST_SKIP() << "set LUMORA_LONG=1 (ctest -L long runs it)";
    char pattern[] = "/tmp/lumora-kill-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const Tally t = KillRounds(dir, 220, 20261224, true, 400, true);
    EXPECT_GE(t.kills, 200);
    EXPECT_GT(t.finishesSeen, 100);
    EXPECT_EQ(t.lost, 0);
    EXPECT_EQ(t.inconsistent, 0);
    std::printf("kills: %d at random moments, %d with a finish behind them; %d finishes lost, %d inconsistent\n",
                t.kills, t.finishesSeen, t.lost, t.inconsistent);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace lumora::testing
