// A level's finish killed at each of its writes: the store afterwards holds the finish whole or
// not at all, never an unlock without its stars or coins paid for a finish it forgot.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "platform/storage/SettingsStore.h"
#include "support/FaultyDisk.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

namespace K = SettingsKeys;

// The defaulted comparison covers all four values, so a mixture of old and new ones equals neither
// expected state. A key that cannot be read stays -1 and matches neither as well.
struct Kept {
    std::int64_t stars = -1, coins = -1, level = -1, jar = -1;
    bool operator==(const Kept&) const = default;
};

Kept Read(const std::string& path) {
    auto get = [&path](const char* key) {
        int v = -1;
        return catalogue_fixture::StoredInt(path, key, v) ? std::int64_t{v} : std::int64_t{-1};
    };
    return {get(K::Stars), get(K::Coins), get(K::LastUnlockedLevel), get(K::BonusWordsCollected)};
}

class FinishKill : public WheelPlayer {};

TEST_F(FinishKill, AKillAtAnyWriteKeepsTheFinishWholeOrNotAtAll) {
    const std::string store = dataDir() + "/settings.db";
    const std::string start = dataDir() + "/start.db";
    {
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(K::Stars, 10);
        s.SetInt(K::Coins, 100);
        s.SetInt(K::LastUnlockedPack, 0);
        s.SetInt(K::LastUnlockedWorld, 0);
        s.SetInt(K::LastUnlockedLevel, 0);
        s.SetInt(K::BonusWordsRequired, 4);
        s.SetInt(K::BonusWordsCollected, 0);
        s.SetInt(K::BonusCoinsAmount, 5);
        ASSERT_TRUE(s.Save());
    }
    SettingsStore::Close();  // the children open their own connection
    std::filesystem::copy_file(store, start);
    const Kept before{10, 100, 0, 0};
    const Kept after{13, 103, 1, 2};

    int kills = 0;
    bool finishedWhole = false;
    for (int n = 1; n < 200 && !finishedWhole; ++n) {
        SCOPED_TRACE("killed at write " + std::to_string(n));
        std::filesystem::copy_file(start, store, std::filesystem::copy_options::overwrite_existing);
        for (const char* side : {"-wal", "-shm"}) std::filesystem::remove(store + side);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyDisk disk;
            SettingsStore::Open(store);
            BootLevel({.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"});
            if (!StartLevel()) _exit(3);
            SettingsStore::Get().Save();
            GlobalVariables::bonusWordsCollected() = 2;
            disk.KillAtWrite(n);
            Swipe("t", "e", "a");
            Swipe("e", "a", "t");
            Swipe("a", "t", "e");
            Advance(3.0f);
            _exit(GameplayManager::gameFinished() ? 0 : 4);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0) << "the child could not play the level";
            finishedWhole = true;
        } else {
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
            ++kills;
        }
        const Kept now = Read(store);
        EXPECT_TRUE(now == before || now == after)
            << "stars " << now.stars << ", coins " << now.coins << ", level " << now.level << ", jar " << now.jar;
        if (finishedWhole) {
            EXPECT_TRUE(now == after);
        }
    }
    EXPECT_TRUE(finishedWhole);
    EXPECT_GT(kills, 0);
    std::printf("level finish: %d kills, one at each write, nothing half kept\n", kills);
    SettingsStore::Open(store);  // for the harness's tear-down
}

}  // namespace
}  // namespace lumora::testing
