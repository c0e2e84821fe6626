// The banner that tells the player progress is not reaching the disk, over every scene.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/SaveNotice.h"
#include "support/FaultyDisk.h"
#include "support/ScenesTestKit.h"
#include "support/TempDir.h"

using namespace lumora;

namespace {

class SaveNoticeTest : public scenes_kit::HeadlessTest {};

TEST_F(SaveNoticeTest, ShowsWhileSavesFailAndGoesOnceOneSucceeds) {
    TempDir dir;
    FaultyDisk disk;
    Log::StartCapture();
    SettingsStore::Open(dir.File("settings.db"));
    SaveNotice* notice = SaveNotice::Create();
    Frame();
    EXPECT_FALSE(notice->shown());

    disk.SetFull(true);
    SettingsStore::Get().SetInt("Coins", 103);
    EXPECT_FALSE(SettingsStore::Get().Save());
    Frame();
    EXPECT_TRUE(notice->shown());
    EXPECT_EQ(notice->text(), "Progress cannot be saved: the disk is full");
    // It stays over a scene change.
    SceneManager::Register("Empty", [](Scene&) {});
    SceneManager::LoadScene("Empty");
    Frame();
    EXPECT_TRUE(notice->shown());
    EXPECT_EQ(SceneManager::Find("SaveNotice/Banner/Text"), notice->label->gameObject);

    // Space again: the banner's own retry writes the pending change within about a second.
    disk.SetFull(false);
    for (int i = 0; i < 30; ++i) Frame();  // half a second of game time: not yet
    EXPECT_TRUE(SettingsStore::Get().unsaved());
    for (int i = 0; i < 36; ++i) Frame();
    EXPECT_FALSE(SettingsStore::Get().unsaved());
    EXPECT_FALSE(notice->shown());
    Log::StopCapture();
    Log::ClearCaptured();
    SettingsStore::Close();
}

}  // namespace
