#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopAdsConfig.h"
#include "app/desktop/DesktopPlacementAds.h"
#include "app/desktop/DesktopRewardedNetwork.h"
#include "app/desktop/NetworkReachability.h"
#include "app/desktop/SponsoredVideoOverlay.h"
#include "platform/ui/Text.h"
#include "support/MapTestKit.h"

using namespace lumora;
using Result = AdPlacementService::ShowResult;

namespace {

class DesktopAdsTest : public map_kit::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        ProductSettings::Set("ads.videoSeconds", "3");
        DesktopAdsConfig::ClearMode();
        SceneManager::Register("Any", [](Scene& s) { s.CreateRoot("Stage"); });
        SceneManager::LoadScene("Any");
        Engine::FrameWith(1.f / 60);
    }
    void TearDown() override {
        // The mode and the offline flag outlive the fixture, so leaving them set would change the
        // tests that follow.
        DesktopAdsConfig::ClearMode();
        NetworkReachability::SetOffline(false);
        MapTest::TearDown();
    }
    std::vector<std::string> events;
    // Turns each callback into a line of text, so a test can compare the complete sequence,
    // arguments included. A reward of 10 coins reads "rewarded:coins:10".
    void Listen(DesktopRewardedNetwork& n) {
        n.events.OnAdLoaded = [this] { events.push_back("loaded"); };
        n.events.OnAdFailedToLoad = [this](const std::string& m) { events.push_back("failed:" + m); };
        n.events.OnAdOpening = [this] { events.push_back("opening"); };
        n.events.OnAdStarted = [this] { events.push_back("started"); };
        n.events.OnAdRewarded = [this](const std::string& t, double a) {
            events.push_back("rewarded:" + t + ":" + std::to_string(static_cast<int>(a)));
        };
        n.events.OnAdClosed = [this] { events.push_back("closed"); };
        n.events.OnAdLeavingApplication = [this] { events.push_back("left"); };
    }
};

TEST_F(DesktopAdsTest, PlacementVideoCountsDownToFinished) {
    DesktopPlacementAds ads;
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "not before initialisation";
    ads.Initialize("game-42", false);
    ASSERT_TRUE(ads.IsReady("rewardedVideo"));
    std::vector<Result> results;
    ads.Show("rewardedVideo", [&](Result r) { results.push_back(r); });
    SponsoredVideoOverlay* overlay = SponsoredVideoOverlay::current();
    ASSERT_NE(overlay, nullptr);
    // Readiness also drops while a video is showing, not just before initialisation.
    EXPECT_FALSE(ads.IsReady("rewardedVideo")) << "one video at a time";
    Advance(1.f / 60);
    // After one frame about 2.98 seconds remain, and the text still reads 3.
    EXPECT_EQ(SceneManager::FindByName("Countdown")->GetComponent<Text>()->text, "Reward in 3");
    // About 2.02 seconds have passed here, short of the 3 second video. The next step brings it to
    // about 3.12, past the end.
    Advance(2.f);
    EXPECT_TRUE(results.empty());
    Advance(1.1f);
    EXPECT_EQ(results, (std::vector<Result>{Result::Finished}));
    EXPECT_EQ(SponsoredVideoOverlay::current(), nullptr);
    // The overlay stops being current at once, but its object is looked for only after one more
    // frame.
    Advance(1.f / 60);
    EXPECT_EQ(SceneManager::FindByName("SponsoredVideo"), nullptr);
}

TEST_F(DesktopAdsTest, SkipControlEndsAsSkippedAndModeNoneFailsLater) {
    DesktopPlacementAds ads;
    ads.Initialize("game-42", false);
    std::vector<Result> results;
    ads.Show("rewardedVideo", [&](Result r) { results.push_back(r); });
    Advance(0.05f);  // a control is taken once it shows: the overlay fades in first
    Press("BtnSkip");
    EXPECT_EQ(results, (std::vector<Result>{Result::Skipped}));

    ASSERT_TRUE(DesktopAdsConfig::SetMode("network"));
    EXPECT_FALSE(ads.IsReady("rewardedVideo"));
    ads.Show("rewardedVideo", [&](Result r) { results.push_back(r); });
    EXPECT_EQ(results.size(), 1u) << "reported on the main loop, not inside Show";
    Advance(0.1f);
    EXPECT_EQ(results.back(), Result::Failed);
    EXPECT_FALSE(DesktopAdsConfig::SetMode("sometimes"));
}

TEST_F(DesktopAdsTest, NetworkReportsItsEventsInOrder) {
    DesktopRewardedNetwork net;
    Listen(net);
    net.LoadAd("unit-7");
    EXPECT_FALSE(net.IsLoaded());
    Advance(DesktopRewardedNetwork::kLoadSeconds + 0.1f);
    ASSERT_TRUE(net.IsLoaded());
    net.Show();
    EXPECT_FALSE(net.IsLoaded());
    Advance(0.05f);
    Press("BtnLearnMore");
    Advance(3.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "left", "rewarded:coins:10", "closed"}));

    events.clear();
    net.LoadAd("unit-7");
    Advance(0.6f);
    net.Show();
    Advance(0.05f);
    Press("BtnSkip");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST_F(DesktopAdsTest, NetworkWithoutVideosFailsToLoad) {
    // The counterpart of the "network" mode: here the rewarded network is the one without videos,
    // and loading ends in a failure event.
    DesktopAdsConfig::SetMode("placement");
    DesktopRewardedNetwork net;
    Listen(net);
    net.LoadAd("unit-7");
    Advance(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"failed:No fill"}));
    EXPECT_FALSE(net.IsLoaded());
}

TEST_F(DesktopAdsTest, OfflineForcesNoConnection) {
    // Overrides the check whatever connection the machine running the test has.
    NetworkReachability::SetOffline(true);
    EXPECT_EQ(NetworkReachability::Check(), SystemServices::Reachability::NotReachable);
}

}  // namespace
