#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopGameService.h"
#include "app/desktop/GameServiceScreen.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/render/PngFile.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "meta/Achievements_LeaderBoard.h"
#include "services/ServiceFakes.h"
#include "support/WheelPlayer.h"

using namespace lumora;

namespace {

// The desktop service, counting what the game reports to it.
struct CountingService : DesktopGameService {
    std::vector<std::string> reported;
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> cb) override {
        // Recorded before forwarding, so the list holds every call, including those the service
        // would refuse.
        reported.push_back(id);
        DesktopGameService::ReportProgress(id, progress, std::move(cb));
    }
};

std::string RowState(int row) {
    SceneObject* o = SceneManager::Find(std::string(GameServiceScreen::kObjectName) + "/Panel/List/Row" +
                                        std::to_string(row) + "/State");
    return o ? o->GetComponent<Text>()->text : "<no row>";
}

class ProgressScenario : public lumora::testing::WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        ASSERT_TRUE(ProductSettings::Load(Resources::ContentPath("product.cfg")));
        Services::Get().gameService = &service;
        Services::Get().share = &share;
        // Far enough to stand on the first level of the second world.
        SettingsStore& store = SettingsStore::Get();
        // Saved before Boot, so that the game starts from this progress. Worlds count from 0, so 1
        // is the second world.
        store.SetInt(SettingsKeys::Stars, 10);
        store.SetInt(SettingsKeys::LastUnlockedWorld, 1);
        store.Save();
        Boot(lumora::testing::CatalogueXml(1, 2, 3, [](int, int, int) { return lumora::testing::LevelSpec{}; }));
        SceneManager::PersistentScene()->CreateRoot("Achievements_LeaderBoard")->AddComponent<Achievements_LeaderBoard>();
        Advance(0.5f);
        // Reports are refused while signed out, so the scenarios depend on this sign-in having
        // succeeded.
        ASSERT_TRUE(service.IsAuthenticated());
    }
    void FinishLevel(int pack, int world, int level) {
        ASSERT_TRUE(StartLevel(pack, world, level, true));
        ASSERT_TRUE(WaitForBoard());
        // The three words use the same letters, e, a and t. Each is swiped letter by letter, and
        // the board settles before the next one starts.
        for (const char* word : {"eat", "tea", "ate"}) {
            Swipe(std::string(1, word[0]), std::string(1, word[1]), std::string(1, word[2]));
            Settle();
        }
        // Gives the end of the level time to play out before the caller looks at progress or at
        // the finished pop-up.
        Advance(1.5f);
    }
    CountingService service;
    services_fakes::FakeShareBridge share;
};

TEST_F(ProgressScenario, ReachingTheSecondLevelOfTheSecondWorldUnlocksGreatStartOnce) {
    FinishLevel(0, 1, 0);
    ASSERT_EQ(LevelsParser::levelParser()->lastUnlockedLevel(), 1);
    const std::string id = ProductSettings::Get("achievement_great_start");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(service.reported, std::vector<std::string>{id});

    // A replay of the same level moves nothing and reports nothing more.
    FinishLevel(0, 1, 0);
    Achievements_LeaderBoard::instance()->UnlockProgressBasedAchievements();
    EXPECT_EQ(service.reported.size(), 1u);

    Advance(0.5f);  // the service's answer
    auto achievements = DesktopGameService::Achievements();
    ASSERT_EQ(achievements.size(), 8u);
    EXPECT_TRUE(achievements[0].unlocked);
    for (size_t i = 1; i < achievements.size(); ++i) EXPECT_FALSE(achievements[i].unlocked) << i;

    Achievements_LeaderBoard::instance()->ShowAchievementsUI();
    Frames(1);
    ASSERT_NE(GameServiceScreen::current(), nullptr);
    EXPECT_EQ(RowState(0), "Unlocked");
    for (int i = 1; i < 8; ++i) EXPECT_EQ(RowState(i), "Locked") << i;
    EXPECT_EQ(SceneManager::Find("GameServiceScreen/Panel/List/Row0/Title")->GetComponent<Text>()->text, "Great Start");
}

TEST_F(ProgressScenario, ShareFromTheFinishedPopUpSendsAPictureOfTheSolvedBoard) {
    std::string captured;
    HeadlessBackend::SetRasterizer([&captured](const DrawList& list, int w, int h, const std::string& path) {
        captured = HeadlessBackend::Describe(list);
        return Resources::WriteFile(path, PngFile::Encode(PixelImage(w, h)));
    });
    FinishLevel(0, 1, 0);
    ASSERT_TRUE(Press("Canvas/PopUps/LevelFinishedPopup/AnimationHolder/BtnShare"));
    Advance(0.2f);
    ASSERT_EQ(share.intents.size(), 1u);
    const std::string path = dataDir() + "/screenshot.png";
    EXPECT_EQ(share.intents[0].streams, std::vector<std::string>{"file://" + path});
    EXPECT_FALSE(services_fakes::Extra(share.intents[0], "android.intent.extra.TEXT").empty());
    // The solved board under its header, without the pop-up, which is back at once.
    EXPECT_EQ(captured.find("Level complete!"), std::string::npos) << "the capture shows the pop-up";
    EXPECT_NE(captured.find(LevelsParser::levelParser()->WorldAttribute(0, 1, "title") + " 1"), std::string::npos)
        << "the capture lacks the level's name";
    EXPECT_TRUE(SceneManager::Find("Canvas/PopUps/LevelFinishedPopup/AnimationHolder")->activeSelf());
    PixelImage picture;
    std::string error;
    auto data = Resources::ReadFile(path);
    ASSERT_TRUE(data && PngFile::Decode(*data, picture, &error)) << error;
    EXPECT_EQ(picture.width, 1080);
}

}  // namespace
