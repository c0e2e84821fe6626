// Export progress and Import progress in the settings pop-up: the kept file comes back through
// the question an import asks, a refused file changes nothing, and an import takes effect at once.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "scenes/ProgressBackupPopUp.h"
#include "support/ScenesTestKit.h"

using namespace lumora;

namespace {

const std::string kRows = "Canvas/PopUps/PopUpSettings/AnimationHolder/Body/ContentHolder/";
const std::string kPopUp = std::string(ProgressBackupPopUp::kObjectName) + "/Panel/";

class ProgressBackupPopUpTest : public scenes_kit::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(SettingsKeys::Stars, 30);
        s.SetInt(SettingsKeys::LastUnlockedPack, 0);
        s.SetInt(SettingsKeys::LastUnlockedWorld, 1);
        s.SetInt(SettingsKeys::LastUnlockedLevel, 2);
        s.SetInt(SettingsKeys::Coins, 400);
        s.Save();
        GameOptions options;
        options.startScene = "MainScene";
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        ProgressBackupPopUp::Install({.keep = [this](const std::string& text) {
                                          kept = text;
                                          return std::string("Progress saved to the test's file.");
                                      },
                                      .pick = [this](auto done) { done(picked, pickError); }});
        Frame();
        Frame();
        Advance(0.5f);
    }
    std::string Line(const char* name) {
        SceneObject* o = SceneManager::Find(kPopUp + name);
        return o ? o->GetComponent<Text>()->text : "(none)";
    }
    void OpenSettingsAndPress(const char* row) {
        Press("Canvas/MainMenu/BtnSettings");
        Advance(0.5f);
        Press(kRows + row + "/Button");
        Frame();
    }
    std::string kept, picked, pickError;
};

TEST_F(ProgressBackupPopUpTest, AnExportedProgressComesBackAfterTheQuestion) {
    OpenSettingsAndPress("RowExport");
    ASSERT_TRUE(ProgressBackupPopUp::instance()->shown());
    EXPECT_EQ(Line("Body"), "Progress saved to the test's file.");
    ASSERT_NE(kept.find("Stars=i:30\n"), std::string::npos) << kept;
    Press(kPopUp + "BtnCancel");
    Frame();
    EXPECT_FALSE(ProgressBackupPopUp::instance()->shown());

    // Another machine's progress, behind this one.
    SettingsStore& s = SettingsStore::Get();
    s.SetInt(SettingsKeys::Stars, 60);
    s.SetInt(SettingsKeys::LastUnlockedWorld, 2);
    s.SetInt(SettingsKeys::LastUnlockedLevel, 0);
    s.SetInt("LUMExtraOnThisMachine", 1);
    s.Save();
    picked = kept;
    Press(kRows + "RowImport/Button");
    Frame();
    ASSERT_TRUE(ProgressBackupPopUp::instance()->shown());
    EXPECT_EQ(Line("Title"), "Import progress?");
    EXPECT_NE(Line("Body").find("Stars: 60 -> 30"), std::string::npos) << Line("Body");
    EXPECT_NE(Line("Body").find("This moves your progress BACK"), std::string::npos) << Line("Body");
    EXPECT_EQ(s.GetInt(SettingsKeys::Stars), 60) << "nothing changes before the answer";

    Press(kPopUp + "BtnImport");
    Advance(1.0f);
    EXPECT_EQ(s.GetInt(SettingsKeys::Stars), 30);
    EXPECT_EQ(s.GetInt(SettingsKeys::LastUnlockedWorld), 1);
    EXPECT_FALSE(s.HasKey("LUMExtraOnThisMachine"));
    EXPECT_EQ(GlobalVariables::stars(), 30) << "the run still plays the old progress";
    EXPECT_EQ(GlobalVariables::coins(), 400);
    EXPECT_EQ(Line("Title"), "Progress imported");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");
}

TEST_F(ProgressBackupPopUpTest, ARefusedFileSaysWhyAndChangesNothing) {
    OpenSettingsAndPress("RowExport");
    Press(kPopUp + "BtnCancel");
    std::string damaged = kept;
    damaged[damaged.find("Stars=i:30") + 8] = '9';
    struct Case {
        std::string text, error, says;
    };
    for (const Case& c : {Case{damaged, "", "its check does not match"}, Case{"", "it is a folder", "it is a folder"},
                          Case{"lumora progress 1\n", "", "no check line"}}) {
        picked = c.text;
        pickError = c.error;
        Press(kRows + "RowImport/Button");
        Frame();
        EXPECT_EQ(Line("Title"), "Cannot import");
        EXPECT_NE(Line("Body").find(c.says), std::string::npos) << Line("Body");
        EXPECT_FALSE(SceneManager::Find(kPopUp + "BtnImport")->activeSelf());
        Press(kPopUp + "BtnCancel");
        Frame();
        EXPECT_EQ(SettingsStore::Get().GetInt(SettingsKeys::Stars), 30);
    }
}

}  // namespace
