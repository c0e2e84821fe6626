#include <gtest/gtest.h>

#include "level/GameplayManager.h"
#include "catalogue/GlobalVariables.h"
#include "meta/ShopManager.h"
#include "meta/LevelSelectManager.h"
#include "services/Menu.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "scenes/Game.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class ShopTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        map_kit::Boot(map_kit::Catalogue());
        Engine::FrameWith(1.f / 60);
        map = LevelSelectManager::levelSelectManager();
        shop = ShopManager::Active();
        ASSERT_NE(map, nullptr);
        ASSERT_NE(shop, nullptr);
    }
    std::string BannerText(SceneObject* banner) {
        return banner->Find("AnimationHolder/CoinsHolder/CoinsNumberTextShop")->GetComponent<Text>()->text;
    }
    std::string CoinLabel() { return Find("Canvas/TopBar/Coins/Text")->GetComponent<Text>()->text; }
    LevelSelectManager* map = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(ShopTest, WatchedVideoPaysAtOnceAndTheLabelsFollowTheBanner) {
    const int before = GlobalVariables::coins();
    shop->AddCoinsAfterVideoWatched();
    EXPECT_EQ(GlobalVariables::coins(), before + 30);
    EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), before + 30);
    SceneObject* banner = shop->addCoinsAnimationHolder;
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(BannerText(banner), "+30");
    EXPECT_FALSE(shop->addCoinsGameOverAnimationHolder->activeSelf());

    Advance(1.9f);
    EXPECT_EQ(CoinLabel(), std::to_string(before));
    Advance(0.2f);
    EXPECT_EQ(CoinLabel(), std::to_string(before + 30));
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(ShopTest, BannerAloneNeverPays) {
    const int before = GlobalVariables::coins();
    shop->AddCoinsAnimation(120);
    EXPECT_EQ(BannerText(shop->addCoinsAnimationHolder), "+120");
    Advance(2.1f);
    EXPECT_EQ(GlobalVariables::coins(), before);
    EXPECT_FALSE(shop->addCoinsAnimationHolder->activeSelf());
}

TEST_F(ShopTest, ClosingTheShopReturnsToTheMenuItReplaced) {
    map->ShowWorldSelectMenu();
    Advance(2.f);
    ASSERT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
    Press("Canvas/TopBar/Coins");
    EXPECT_TRUE(map->IsCurrentMenu(map->shopMenu));
    // The current menu changes at once, but the replaced one is switched off a little later, so
    // time has to pass before this check.
    Advance(0.5f);
    EXPECT_FALSE(map->worldSelectMenu->activeSelf());
    // The coin counter stays on top of the shop; tapping it there must not lose the way back.
    Press("Canvas/TopBar/Coins");
    Press("BtnClose");
    EXPECT_TRUE(map->IsCurrentMenu(map->worldSelectMenu));
    EXPECT_TRUE(map->worldSelectMenu->activeSelf());
}

TEST_F(ShopTest, WithoutConnectionTheNoInternetPopUpOpensInstead) {
    // Reachability is set before the call because OpenShop chooses between the shop and the pop-up
    // at that moment.
    services->system.reachability = SystemServices::Reachability::NotReachable;
    map->OpenShop();
    EXPECT_FALSE(map->shopMenu->activeSelf());
    EXPECT_TRUE(map->noInternetPopup->activeSelf());
    EXPECT_TRUE(map->menuManager->popupOpened);
}

}  // namespace


namespace {

// The gameplay scene's shop, on the real "Level" scene.
class LevelShopTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        GameOptions options;
        options.startScene = "Level";
        options.pack = options.world = options.level = 0;
        ASSERT_TRUE(Game::Boot(options)) << Game::error();
        Advance(1.5f);
        gm = GameplayManager::gameplayManager();
        shop = ShopManager::Active();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        Engine::Reset();
        MapTest::TearDown();
    }
    GameplayManager* gm = nullptr;
    ShopManager* shop = nullptr;
};

TEST_F(LevelShopTest, BannerFollowsTheLevelFinishedPopUpAndLabelsFollowTheBanner) {
    const int before = GlobalVariables::coins();
    shop->AddCoinsAfterVideoWatched();
    EXPECT_TRUE(shop->addCoinsAnimationHolder->activeSelf());
    EXPECT_FALSE(shop->addCoinsGameOverAnimationHolder->activeSelf());
    Advance(2.1f);
    EXPECT_EQ(gm->coinsText->text, std::to_string(before + 30));
    EXPECT_EQ(gm->coinsTextShop->text, std::to_string(before + 30));

    gm->levelFinishedPopup->SetActive(true);
    shop->AddCoinsAfterVideoWatched();
    SceneObject* gameOver = shop->addCoinsGameOverAnimationHolder;
    EXPECT_TRUE(gameOver->activeSelf());
    EXPECT_EQ(gameOver->Find("AnimationHolder/CoinsHolder/CoinsNumberTextShop")->GetComponent<Text>()->text, "+30");
    Advance(2.1f);
    EXPECT_FALSE(gameOver->activeSelf());
    EXPECT_EQ(gm->coinsText->text, std::to_string(before + 60));
}

}  // namespace
