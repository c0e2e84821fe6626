// The level-finished pop-up tells the player the level is theirs: where saves reach lasting
// storage a moment after their commit (a browser's IndexedDB), it waits for that moment.
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "level/LevelFinish.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/storage/SettingsStore.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

const LevelSpec kLevel{.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"};

// The headless window with a storage whose writes finish when the test says so.
class SlowStorage : public Backend {
public:
    explicit SlowStorage(HeadlessBackend& window) : window_(window) {}
    float BeginFrame(InputState& input) override { return window_.BeginFrame(input); }
    void Draw(const DrawList& list) override { window_.Draw(list); }
    bool SaveScreenshot(const std::string& path) override { return window_.SaveScreenshot(path); }
    bool quitRequested() const override { return window_.quitRequested(); }
    bool savesInFlight() const override { return inFlight; }
    void AskToKeepSaves() override { ++asked; }

    bool inFlight = false;
    int asked = 0;

private:
    HeadlessBackend& window_;
};

class FinishKept : public WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        storage = std::make_unique<SlowStorage>(backend());
        Engine::SetBackend(storage.get());
    }
    void TearDown() override {
        Engine::SetBackend(&backend());
        WheelPlayer::TearDown();
    }
    // Finds the level's three words with the storage writing, and waits out the finish delay.
    GameplayManager* FinishWhileWriting() {
        GameplayManager* gm = BootAndStart(kLevel);
        if (!gm) return nullptr;
        storage->inFlight = true;
        Swipe("t", "e", "a");
        Swipe("e", "a", "t");
        Swipe("a", "t", "e");
        Advance(LevelFinish::kFinishDelay + 0.5f);
        return gm;
    }
    std::unique_ptr<SlowStorage> storage;
};

TEST_F(FinishKept, ThePopUpWaitsForTheWriteOfItsFinish) {
    GameplayManager* gm = FinishWhileWriting();
    ASSERT_NE(gm, nullptr);
    // Committed already, but not shown while the write is under way.
    EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::LastUnlockedLevel), 1);
    Advance(2);
    EXPECT_FALSE(gm->levelFinishedPopup->activeSelf());
    storage->inFlight = false;
    Frames(2);
    EXPECT_TRUE(gm->levelFinishedPopup->activeSelf());
    EXPECT_EQ(storage->asked, 1);
}

TEST_F(FinishKept, AStorageThatNeverAnswersHoldsThePopUpOnlyForAWhile) {
    GameplayManager* gm = FinishWhileWriting();
    ASSERT_NE(gm, nullptr);
    Advance(LevelFinish::kSaveWaitSeconds - 1);
    EXPECT_FALSE(gm->levelFinishedPopup->activeSelf());
    Advance(1.1f);
    EXPECT_TRUE(gm->levelFinishedPopup->activeSelf());
}

}  // namespace
}  // namespace lumora::testing
