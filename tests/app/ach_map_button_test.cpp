#include <gtest/gtest.h>

#include "meta/LevelSelectManager.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopGameService.h"
#include "app/desktop/GameServiceScreen.h"
#include "platform/services/Services.h"
#include "meta/Achievements_LeaderBoard.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class AchievementsButtonTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ProductSettings::Load(Resources::ContentPath("product.cfg"));
        Services::Get().gameService = &service;
        service.SetOffline(true);  // the sign-in at start fails
        SceneManager::PersistentScene()->CreateRoot("Achievements_LeaderBoard")->AddComponent<Achievements_LeaderBoard>();
        map_kit::Boot(map_kit::Catalogue());
        Advance(0.5f);
        map = LevelSelectManager::levelSelectManager();
        ASSERT_NE(map, nullptr);
    }
    DesktopGameService service;
    LevelSelectManager* map = nullptr;
};

TEST_F(AchievementsButtonTest, ButtonSignsInThenShowsTheScreenOverTheMapAndBackClosesOnlyIt) {
    ASSERT_TRUE(Log::Contains("GPGS ++++   Failed to sign in with Google Play Games."));
    EXPECT_EQ(GameServiceScreen::current(), nullptr) << "a failed start opens nothing";

    service.SetOffline(false);
    Press("BtnAchievements");
    EXPECT_TRUE(Log::Contains("GPGS Authenticated == > False"));
    EXPECT_TRUE(Achievements_LeaderBoard::instance()->Authenticating());
    EXPECT_EQ(GameServiceScreen::current(), nullptr);
    Advance(0.5f);
    ASSERT_NE(GameServiceScreen::current(), nullptr) << "the sign-in the button started opens the screen";
    EXPECT_TRUE(Log::Contains("GPGS =======  Login successful!"));

    Back();
    Advance(0.2f);
    EXPECT_EQ(GameServiceScreen::current(), nullptr);
    EXPECT_FALSE(map->quitPopUp->activeSelf()) << "the back key closed the service screen, not the menu";

    Press("BtnAchievements");
    EXPECT_NE(GameServiceScreen::current(), nullptr) << "signed in: the screen opens at once";
}

}  // namespace
