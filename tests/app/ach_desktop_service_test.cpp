#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopGameService.h"
#include "app/desktop/GameServiceScreen.h"
#include "platform/ui/Image.h"
#include "scenes/Theme.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/Harness.h"

using namespace lumora;

namespace {

// Notes whether the scene underneath saw the back key.
struct BackWatcher : Behaviour {
    int backs = 0;
    // GetKeyDown adds 1 in a frame where the key is seen going down and 0 otherwise.
    void Update() override { backs += Input::GetKeyDown(Key::Back); }
};

class DesktopGameServiceTest : public lumora::testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // Gives ids to the two achievements the tests report. A report names the id, such as
        // "ach_gs", while the achievement list is keyed by the setting's name.
        ProductSettings::Set("achievement_great_start", "ach_gs");
        ProductSettings::Set("achievement_legend", "ach_legend");
        SceneManager::Register("S", [](Scene& s) { s.CreateRoot("Stage")->AddComponent<BackWatcher>(); });
        SceneManager::LoadScene("S");
        Frames(1);
    }
    // Signs in without a callback and waits out the delayed answer, so the caller continues with
    // an authenticated service.
    void SignIn() {
        service.Authenticate(nullptr);
        Advance(0.5f);
        ASSERT_TRUE(service.IsAuthenticated());
    }
    std::string TextAt(const std::string& path) {
        SceneObject* o = SceneManager::Find(std::string(GameServiceScreen::kObjectName) + "/" + path);
        return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
    }
    BackWatcher* watcher() { return SceneManager::Find("Stage")->GetComponent<BackWatcher>(); }
    DesktopGameService service;
};

TEST_F(DesktopGameServiceTest, SignInAnswersLaterOnTheMainLoop) {
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline ? "offline" : "online");
        // Clears the sign-in left by the online pass, so that the offline pass starts signed out
        // as well.
        service.SignOut();
        service.SetOffline(offline);
        std::vector<bool> answers;
        service.Authenticate([&answers](bool ok) { answers.push_back(ok); });
        EXPECT_TRUE(answers.empty()) << "never inside the call";
        // One frame is still too early for the answer, while the half second below is enough.
        Frames(1);
        EXPECT_TRUE(answers.empty());
        Advance(0.5f);
        // Comparing the whole list also proves the callback ran exactly once: {true} online,
        // {false} offline.
        EXPECT_EQ(answers, std::vector<bool>{!offline});
        EXPECT_EQ(service.IsAuthenticated(), !offline);
    }
}

TEST_F(DesktopGameServiceTest, ReportsAreKeptInTheDatabaseOnlyWhileSignedIn) {
    std::vector<bool> answers;
    auto record = [&answers](bool ok) { answers.push_back(ok); };
    // The five reports are answered in call order: signed out, unknown id and empty id give false,
    // then the two known ids give true. Partial progress such as 40 is accepted too.
    service.ReportProgress("ach_gs", 100.0, record);  // signed out
    SignIn();
    service.ReportProgress("no_such_id", 100.0, record);
    service.ReportProgress("", 100.0, record);
    service.ReportProgress("ach_legend", 40.0, record);
    service.ReportProgress("ach_gs", 100.0, record);
    Advance(0.5f);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, true}));

    // Closing and reopening the database file shows that the progress was written there and not
    // merely held in memory.
    SettingsStore::Close();
    SettingsStore::Open(dataDir() + "/settings.db");
    auto all = DesktopGameService::Achievements();
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0].key, "achievement_great_start");
    EXPECT_TRUE(all[0].unlocked);
    EXPECT_FALSE(all[0].unlockedAt.empty());
    // The list has a fixed order, with the great start at index 0 and the legend at index 7.
    EXPECT_FALSE(all[7].unlocked) << "40 percent is not unlocked";
    for (size_t i = 1; i < 7; ++i) EXPECT_FALSE(all[i].unlocked) << all[i].key;
}

// Both screens are drawn in the game's own look, and no text on them is smaller than the body
// text of the game's pop-ups (the jar's lines, 36).
TEST_F(DesktopGameServiceTest, ServiceScreensUseTheGamesLookAndReadableText) {
    SignIn();
    for (bool leaderboard : {false, true}) {
        SCOPED_TRACE(leaderboard ? "leaderboard" : "achievements");
        if (leaderboard) service.ShowLeaderboardUI();
        else service.ShowAchievementsUI();
        Frames(1);
        ASSERT_NE(GameServiceScreen::current(), nullptr);
        SceneObject* screen = SceneManager::Find(GameServiceScreen::kObjectName);
        EXPECT_EQ(screen->Find("Panel")->GetComponent<Image>()->color, Theme::Flour);
        EXPECT_EQ(screen->GetComponent<Image>()->color, Theme::Dim);
        std::vector<Text*> texts;
        screen->GetComponentsInChildren<Text>(texts);
        ASSERT_FALSE(texts.empty());
        for (Text* t : texts) {
            EXPECT_GE(t->FittedFontSize(t->gameObject->RectSize()), 36.f) << t->gameObject->Path() << ": " << t->text;
            EXPECT_NE(t->color, Color::Hex(0xf1f3f8)) << "the old pale-on-navy ink";
        }
        GameServiceScreen::current()->Close();
        Frames(1);
    }
}

TEST_F(DesktopGameServiceTest, AchievementsScreenListsAllEightAndTheBackKeyClosesOnlyIt) {
    SignIn();
    // A full report for the last achievement should change row 7 alone and bring the subtitle's
    // count to 1 of 8.
    service.ReportProgress("ach_legend", 100.0, nullptr);
    service.ShowAchievementsUI();
    Frames(1);
    ASSERT_NE(GameServiceScreen::current(), nullptr);
    EXPECT_EQ(TextAt("Panel/Title"), "Achievements");
    EXPECT_EQ(TextAt("Panel/Subtitle"), "Local player - 1 of 8 unlocked");
    const char* titles[] = {"Great Start", "Well Done", "Awesome Indeed", "Wow",
                            "Superb",      "Word Master", "Word Pro",     "Legend"};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(TextAt("Panel/List/Row" + std::to_string(i) + "/Title"), titles[i]);
        EXPECT_EQ(TextAt("Panel/List/Row" + std::to_string(i) + "/State"), i == 7 ? "Unlocked" : "Locked");
    }

    // Compared as a difference, so presses counted earlier do not matter.
    const int before = watcher()->backs;
    Back();
    Frames(1);
    EXPECT_EQ(GameServiceScreen::current(), nullptr);
    EXPECT_EQ(SceneManager::Find(GameServiceScreen::kObjectName), nullptr);
    EXPECT_EQ(watcher()->backs, before) << "the game underneath never saw that back key";
    Back();
    EXPECT_EQ(watcher()->backs, before + 1) << "once closed, the back key is the game's again";
}

TEST_F(DesktopGameServiceTest, LeaderboardScreenClosesWithItsControl) {
    service.ShowLeaderboardUI();
    EXPECT_EQ(GameServiceScreen::current(), nullptr) << "nothing while signed out";
    SignIn();
    service.ShowLeaderboardUI();
    Frames(1);
    EXPECT_EQ(TextAt("Panel/Title"), "Leaderboard");
    EXPECT_EQ(TextAt("Panel/List/Empty"), "No scores have been posted yet.");
    ASSERT_TRUE(Press(std::string(GameServiceScreen::kObjectName) + "/Panel/BtnClose"));
    Frames(1);
    EXPECT_EQ(GameServiceScreen::current(), nullptr);
    // The open screen captures the back key, and closing it by its button has to release that
    // capture too, or the game would stay without the key.
    EXPECT_FALSE(Input::IsKeyCaptured(Key::Back));
}

TEST_F(DesktopGameServiceTest, OpeningAScreenReplacesTheOneShowing) {
    SignIn();
    service.ShowAchievementsUI();
    // Opened with no frame in between, so the replacement cannot depend on the first screen having
    // been drawn.
    service.ShowLeaderboardUI();
    Frames(1);
    int screens = 0;
    // Counts root objects by name, since current() would name a single screen even if an old one
    // were left behind.
    for (auto& root : SceneManager::PersistentScene()->roots()) screens += root->name == GameServiceScreen::kObjectName;
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(TextAt("Panel/Title"), "Leaderboard");
}

}  // namespace
