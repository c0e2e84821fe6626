/*
 * Checks that saved settings survive a process that dies without warning. Each test forks a child
 * that opens a store in the test's folder, saves and is ended by SIGKILL, so no destructor or
 * close gets to run. The parent reaps the child first and then opens the same file to see what
 * reached it.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/EngineContext.h"
#include "platform/storage/SettingsStore.h"
#include "support/TempDir.h"

using lumora::EngineContext;
using lumora::SettingsStore;

namespace {

// Set to one shared number before each save, so unequal values after a kill reveal a partly
// written save.
const char* kKeys[] = {"Stars", "Coins", "LastUnlockedPack", "LastUnlockedWorld", "LastUnlockedLevel"};

class StorageDurability : public ::testing::Test {
protected:
    // Declared before engine because members are destroyed in reverse order.
    TempDir dir;
    // Fresh per test, so no connection is open for a child to share; closes its store before
    // the folder goes.
    EngineContext engine;
};

// Returns 0 for a child that exited by itself, so its _exit(1) fails the comparison with SIGKILL.
int WaitForSignal(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool AnythingSetAside(const std::string& folder) {
    for (auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

TEST_F(StorageDurability, ValueSavedBeforeSigkillIsReadBack) {
    const std::string path = dir.File("settings.db");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore::Open(path);
        SettingsStore::Get().SetInt("Coins", 4242);
        SettingsStore::Get().SetString("VremeQuit", "2026-12-22 18:00:00");
        bool saved = SettingsStore::Get().Save();
        if (saved) kill(getpid(), SIGKILL);
        _exit(1);
    }
    ASSERT_EQ(WaitForSignal(child), SIGKILL) << "the child's save failed";

    SettingsStore::Open(path);
    EXPECT_TRUE(SettingsStore::Get().persistent());
    EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), 4242);
    EXPECT_EQ(SettingsStore::Get().GetString("VremeQuit"), "2026-12-22 18:00:00");
}

TEST_F(StorageDurability, KillDuringSavesLeavesOneWholeSave) {
    // The child saves generation after generation of five keys; a kill at any moment must
    // leave some complete generation, never a mix and never a damaged file.
    const std::string path = dir.File("settings.db");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        SettingsStore::Open(path);
        SettingsStore& s = SettingsStore::Get();
        for (int generation = 1;; ++generation) {
            for (const char* key : kKeys) s.SetInt(key, generation);
            if (!s.Save()) _exit(1);
            if (generation == 5) {
                char go = 1;
                if (write(ready[1], &go, 1) != 1) _exit(1);
            }
        }
    }
    // With this write end left open, the read below would wait forever if the child died early,
    // instead of returning 0.
    close(ready[1]);
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1) << "the child could not save";
    close(ready[0]);
    // Lets the child save on past generation 5, so the kill can land anywhere within a save.
    usleep(30000);
    kill(child, SIGKILL);
    ASSERT_EQ(WaitForSignal(child), SIGKILL);

    SettingsStore::Open(path);
    SettingsStore& s = SettingsStore::Get();
    EXPECT_TRUE(s.persistent());
    EXPECT_FALSE(AnythingSetAside(dir.path));
    int generation = s.GetInt(kKeys[0]);
    // The child reports after its fifth save has succeeded, so a lower number means a finished
    // save was lost.
    EXPECT_GE(generation, 5);
    for (const char* key : kKeys) EXPECT_EQ(s.GetInt(key), generation) << key;
}

}  // namespace
