#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "meta/ShopManager.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "meta/AdsManager.h"
#include "support/MapTestKit.h"

using namespace lumora;
using Result = AdPlacementService::ShowResult;

namespace {

class AdsTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ProductSettings::Set("ads.rewardedVideoAdUnitId", "unit-7");
        ProductSettings::Set("ads.videoServiceGameId", "game-42");
        map_kit::Boot(map_kit::Catalogue());
        Engine::FrameWith(1.f / 60);
        ads = NewController();
        coins = GlobalVariables::coins();
    }
    AdsManager* NewController() {
        SceneObject* root = SceneManager::PersistentScene()->CreateRoot("Ads");
        return root->AddComponent<AdsManager>();
    }
    map_kit::FakePlacement& placement() { return services->placement; }
    map_kit::FakeNetwork& network() { return services->network; }
    AdsManager* ads = nullptr;
    int coins = 0;
};

TEST_F(AdsTest, SetUpLoadsOneNetworkVideoAndInitialisesThePlacementService) {
    EXPECT_EQ(AdsManager::instance(), ads);
    EXPECT_EQ(ads->gameObject->name, "AdsManager");
    EXPECT_EQ(network().loadCalls, 1);
    EXPECT_EQ(network().adUnitId, "unit-7");
    EXPECT_EQ(placement().initializeCalls, 1);
    EXPECT_EQ(placement().gameId, "game-42");
}

TEST_F(AdsTest, PlacementComesFirstAndTheNetworkVideoStaysLoaded) {
    placement().ready = true;
    network().loaded = true;
    ads->ShowVideoReward(3);
    EXPECT_EQ(placement().shown, (std::vector<std::string>{"rewardedVideo"}));
    EXPECT_EQ(network().shows, 0);
    EXPECT_TRUE(network().loaded);

    placement().Finish(Result::Finished);
    EXPECT_EQ(GlobalVariables::coins(), coins + 30);
    EXPECT_TRUE(Log::Contains("Ad Finished. Rewarding player..."));
    EXPECT_EQ(placement().initializeCalls, 2);
}

TEST_F(AdsTest, SkippedAndFailedPlacementVideosPayNothing) {
    placement().ready = true;
    ads->ShowVideoReward(0);
    placement().Finish(Result::Skipped);
    EXPECT_TRUE(Log::Contains("Ad Skipped"));
    EXPECT_EQ(placement().initializeCalls, 1);

    ads->ShowVideoReward(0);
    placement().Finish(Result::Failed);
    EXPECT_TRUE(Log::Contains("Ad failed"));
    EXPECT_EQ(placement().initializeCalls, 2);
    EXPECT_EQ(GlobalVariables::coins(), coins);
}

TEST_F(AdsTest, NetworkVideoClosedWithoutRewardPaysNothingAndLoadsTheNext) {
    network().loaded = true;
    ads->ShowVideoReward(0);
    EXPECT_EQ(network().shows, 1);
    network().events.OnAdOpening();
    network().events.OnAdStarted();
    network().events.OnAdLeavingApplication();
    network().events.OnAdClosed();
    EXPECT_EQ(GlobalVariables::coins(), coins);
    EXPECT_EQ(network().loadCalls, 2);
    for (const char* line : {"HandleRewardBasedVideoOpened event received", "HandleRewardBasedVideoStarted event received",
                             "HandleRewardBasedVideoLeftApplication event received",
                             "HandleRewardBasedVideoClosed event received"})
        EXPECT_TRUE(Log::Contains(line)) << line;
}

TEST_F(AdsTest, RewardedEventPaysThirtyWhateverTheAmount) {
    network().events.OnAdRewarded("coins", 10.0);
    EXPECT_EQ(GlobalVariables::coins(), coins + 30);
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
    network().events.OnAdRewarded("gems", 2.5);
    EXPECT_EQ(GlobalVariables::coins(), coins + 60);
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoRewarded event received for 2.5 gems"));
}

TEST_F(AdsTest, LoadEventsAreLoggedAndAFailureIsNotRetried) {
    network().events.OnAdLoaded();
    network().events.OnAdFailedToLoad("No fill");
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoLoaded event received"));
    EXPECT_TRUE(Log::Contains("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    EXPECT_EQ(network().loadCalls, 1);
}

TEST_F(AdsTest, NoVideoOpensThePopUpInTheMenuSceneAndOnlyShowsItElsewhere) {
    ads->ShowVideoReward(0);
    ShopManager* shop = ShopManager::Active();
    EXPECT_TRUE(shop->videoNotAvailablePopup->activeSelf());
    EXPECT_TRUE(MenuManager::OnCanvas()->popupOpened);

    SceneManager::LoadScene("Level");
    Engine::FrameWith(1.f / 60);
    Engine::FrameWith(1.f / 60);
    ASSERT_EQ(SceneManager::ActiveSceneName(), "Level");
    ads->ShowVideoReward(0);
    shop = ShopManager::Active();
    EXPECT_TRUE(shop->videoNotAvailablePopup->activeSelf());
    EXPECT_FALSE(MenuManager::OnCanvas()->popupOpened);
    EXPECT_EQ(GlobalVariables::coins(), coins);
}

TEST_F(AdsTest, RewardStillPaysWhenNoShopIsAlive) {
    SceneManager::Register("Empty", [](Scene& s) { s.CreateRoot("Nothing"); });
    SceneManager::LoadScene("Empty");
    Engine::FrameWith(1.f / 60);
    ASSERT_EQ(ShopManager::Active(), nullptr);
    network().events.OnAdRewarded("coins", 10.0);
    EXPECT_EQ(GlobalVariables::coins(), coins + 30);
}

TEST_F(AdsTest, SecondControllerLeavesTheFirstInCharge) {
    AdsManager* second = NewController();
    EXPECT_EQ(AdsManager::instance(), ads);
    EXPECT_FALSE(second->inCharge());
    EXPECT_EQ(network().loadCalls, 1);
    EXPECT_EQ(placement().initializeCalls, 1);
    Engine::FrameWith(1.f / 60);
    EXPECT_EQ(SceneManager::FindByName("Ads"), nullptr) << "the second removed its object";
    // The first still handles the events: one payment per reward.
    network().events.OnAdRewarded("coins", 10.0);
    EXPECT_EQ(GlobalVariables::coins(), coins + 30);
}

}  // namespace
