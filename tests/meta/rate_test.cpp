#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "meta/Rate.h"
#include "services/MenuManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

class RateTest : public map_kit::MapTest {
protected:
    SceneObject* popUp() { return Find("PopUpRate"); }
    bool StarFilled(int n) {
        const std::string id = std::to_string(n);
        SceneObject* star =
            popUp()->Find("AnimationHolder/Body/ContentHolder/StarsHolder/StarBG" + id + "/Star" + id);
        // A star object that is not found counts as unfilled.
        return star && star->GetComponent<Image>()->enabled;
    }
    // One app start: the splash counts it, then the menu scene starts.
    void StartApp() {
        // The engine and scene registry start afresh and the same headless backend is installed
        // again. Settings are left alone, or the count would never reach 6.
        Engine::Reset();
        SceneManager::ClearRegistry();
        Engine::SetBackend(headless);
        Rate::CountAppStart();
        map_kit::Boot(map_kit::Catalogue());
        Engine::FrameWith(1.f / 60);
    }
};

TEST_F(RateTest, AsksOnTheSixthAndTwelfthStartUntilAnswered) {
    std::vector<int> askedOn;
    for (int start = 1; start <= 13; ++start) {
        StartApp();
        if (popUp()->activeSelf()) askedOn.push_back(start);
    }
    EXPECT_EQ(askedOn, (std::vector<int>{6, 12}));
    EXPECT_TRUE(Log::Contains("appStartedNumber 6"));
    // Start 13 leaves 1 in the store, so the count has begun again instead of running on to 13.
    EXPECT_EQ(SettingsStore::Get().GetInt("appStartedNumber"), 1);

    // An answer ends the prompting for good.
    SettingsStore::Get().SetInt("alreadyRated", 1);
    // Thirteen further starts span more than two gaps of six, so a prompt that still followed the
    // count would show up.
    for (int start = 14; start <= 26; ++start) {
        StartApp();
        EXPECT_FALSE(popUp()->activeSelf()) << "start " << start;
    }
}

TEST_F(RateTest, NeverAsksOnReturnFromALevel) {
    SettingsStore::Get().SetInt("appStartedNumber", 8);
    map_kit::Boot(map_kit::Catalogue());
    GlobalVariables::backFromGameplay() = true;
    SceneManager::LoadScene("MainScene");
    Engine::FrameWith(1.f / 60);
    Engine::FrameWith(1.f / 60);
    EXPECT_FALSE(popUp()->activeSelf());
    EXPECT_EQ(SettingsStore::Get().GetInt("appStartedNumber"), 8);
}

class RateChoiceTest : public RateTest {
protected:
    void SetUp() override {
        RateTest::SetUp();
        ProductSettings::Set("store.pageUrl", "https://store.example/app?id=lumora");
        SettingsStore::Get().SetInt("appStartedNumber", 6);
        map_kit::Boot(map_kit::Catalogue());
        Engine::FrameWith(1.f / 60);
        ASSERT_TRUE(popUp()->activeSelf());
        Advance(0.5f);  // risen: until it shows, a press goes to the menu beneath
    }
    void Star(int n) { Press("StarBG" + std::to_string(n)); }
};

TEST_F(RateChoiceTest, ThreeStarsFillAndCloseWithoutTheStore) {
    Star(3);
    EXPECT_TRUE(StarFilled(1) && StarFilled(2) && StarFilled(3));
    EXPECT_FALSE(StarFilled(4));
    EXPECT_EQ(SettingsStore::Get().GetInt("alreadyRated"), 1);
    Advance(2.f);
    EXPECT_TRUE(services->system.opened.empty());
    EXPECT_FALSE(popUp()->activeSelf());
}

TEST_F(RateChoiceTest, FourStarsOpenTheStoreOnceEvenWhenTappedAgain) {
    Star(4);
    // No time passes between the taps, so the first choice must already be fixed: star 5 stays
    // empty and the page opens once.
    Star(5);
    EXPECT_TRUE(StarFilled(4));
    EXPECT_FALSE(StarFilled(5));
    Advance(2.f);
    EXPECT_EQ(services->system.opened, (std::vector<std::string>{"https://store.example/app?id=lumora"}));
    EXPECT_FALSE(popUp()->activeSelf());
}

TEST_F(RateChoiceTest, NotNowRecordsTheAnswerAndCloses) {
    Press("BtnNoThanks");
    EXPECT_EQ(SettingsStore::Get().GetInt("alreadyRated"), 1);
    Advance(1.5f);
    EXPECT_FALSE(popUp()->activeSelf());
    EXPECT_TRUE(services->system.opened.empty());
}

}  // namespace
