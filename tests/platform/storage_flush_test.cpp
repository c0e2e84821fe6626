// Which commits wait for the disk: only those that must survive a power cut, never each value.
#include <sqlite3.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/EngineContext.h"
#include "platform/storage/SettingsStore.h"
#include "support/FaultyDisk.h"
#include "support/TempDir.h"

using lumora::EngineContext;
using lumora::SettingsStore;
using Durability = SettingsStore::Durability;

namespace {

class StorageFlush : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a write-ahead log every commit flushes, as it must.
        if (sqlite3_compileoption_used("OMIT_WAL")) GTEST_SKIP() << "this SQLite has no write-ahead log";
        SettingsStore::Open(dir.File("settings.db"));
        ASSERT_TRUE(SettingsStore::Get().persistent());
        atOpen = disk.syncs();
    }
    TempDir dir;
    FaultyDisk disk;
    EngineContext engine;
    int atOpen = 0;
};

TEST_F(StorageFlush, OrdinarySavesNeverWaitForTheDiskAFinishDoesOnce) {
    SettingsStore& s = SettingsStore::Get();
    for (int i = 0; i < 20; ++i) {
        s.SetInt("Coins", i);
        ASSERT_TRUE(s.Save());
    }
    EXPECT_EQ(disk.syncs(), atOpen) << "a value saved during play must not flush";

    {
        SettingsStore::Batch finish(Durability::SurvivesPowerCut);
        s.SetInt("Stars", 3);
        s.Save();
        s.SetInt("LastUnlockedLevel", 1);
        s.Save();
        EXPECT_EQ(disk.syncs(), atOpen) << "nothing is written before the batch ends";
    }
    EXPECT_EQ(disk.syncs(), atOpen + 1) << "one flush for the whole finish";
    EXPECT_FALSE(s.unsaved());
}

TEST_F(StorageFlush, AFlushWithNothingNewStillReachesTheDisk) {
    // Everything was committed already by ordinary saves; the finish must still flush them.
    SettingsStore& s = SettingsStore::Get();
    s.SetInt("Coins", 7);
    ASSERT_TRUE(s.Save());
    { SettingsStore::Batch finish(Durability::SurvivesPowerCut); }
    EXPECT_GT(disk.syncs(), atOpen);
}

TEST_F(StorageFlush, ARefusedFlushIsOwedUntilALaterSaveMakesIt) {
    SettingsStore& s = SettingsStore::Get();
    disk.SetFull(true);
    s.SetInt("Coins", 9);
    EXPECT_FALSE(s.Save(Durability::SurvivesPowerCut));
    disk.SetFull(false);
    const int before = disk.syncs();
    ASSERT_TRUE(s.Save());  // the ordinary retry carries the flush that was asked for
    EXPECT_GT(disk.syncs(), before);
    const int after = disk.syncs();
    s.SetInt("Coins", 10);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(disk.syncs(), after) << "once made, the flush is no longer owed";
}

TEST_F(StorageFlush, ClosingFlushes) {
    SettingsStore::Get().SetInt("Coins", 11);
    ASSERT_TRUE(SettingsStore::Get().Save());
    SettingsStore::Close();
    EXPECT_GT(disk.syncs(), atOpen);
}

}  // namespace
