// What the end of a level shows: coins flying into the header, a world's or a pack's end, and
// the bonus level's announcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalogue/GlobalVariables.h"
#include "catalogue/SettingsKeys.h"
#include "level/GameplayManager.h"
#include "platform/SceneObject.h"
#include "platform/anim/Animator.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

const LevelSpec kLevel{.letters = "t,e,a", .words = "tea,eat,ate", .additionalWords = "eta"};

class LevelEnd : public WheelPlayer {
protected:
    GameplayManager* gm = nullptr;
    // Progress as if the player had reached (p, w, l), with the stars that takes.
    static void Reached(int p, int w, int l) {
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(SettingsKeys::Stars, 10);
        s.SetInt(SettingsKeys::LastUnlockedPack, p);
        s.SetInt(SettingsKeys::LastUnlockedWorld, w);
        s.SetInt(SettingsKeys::LastUnlockedLevel, l);
    }
    // Solves the level and runs until its pop-up opens.
    void FinishLevel() {
        Swipe("t", "e", "a");
        Swipe("e", "a", "t");
        Swipe("a", "t", "e");
        for (int i = 0; i < 120 && !gm->levelFinishedPopup->activeSelf(); ++i) Frames(1);
        ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    }
    std::string Header() const { return gm->coinsText->text; }
    int CoinsInFlight() const {
        return static_cast<int>(std::count_if(gm->flyingCoins.begin(), gm->flyingCoins.end(),
                                              [](SceneObject* c) { return c->activeSelf(); }));
    }
};

TEST_F(LevelEnd, CoinsFlyFromThePopUpIntoTheHeaderWhichEndsOnTheNewTotal) {
    BootLevel(kLevel);
    gm = StartLevel();
    ASSERT_NE(gm, nullptr);
    GlobalVariables::coins() = 100;
    gm->ShowCoins();
    FinishLevel();
    TakeSounds();
    // The pop-up already shows the new total; the header still the old one, until coins land.
    EXPECT_EQ(gm->CoinsCountText->text, "103");
    EXPECT_EQ(Header(), "100");
    Advance(0.6f);
    EXPECT_EQ(CoinsInFlight(), 3);  // one coin for each word of the reward
    // Over the pop-up's dim: the counter and the coins come after the pop-ups.
    SceneObject* popUps = gm->levelFinishedPopup->parent();
    EXPECT_GT(gm->headerCoins->GetSiblingIndex(), popUps->GetSiblingIndex());
    Advance(2.f);
    EXPECT_EQ(Header(), "103");
    EXPECT_EQ(CoinsInFlight(), 0);
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "coinLanded"), 3);
}

TEST_F(LevelEnd, TheLastLevelOfAWorldOrAPackHasItsOwnMomentOnItsFirstFinish) {
    struct Case {
        int p, w, l;
        bool replay;
        std::string ribbon;  // empty: no ribbon
    } cases[] = {
        {0, 0, 0, false, ""},
        {0, 0, 1, false, "World 0 complete!"},
        {0, 0, 1, true, ""},
        {0, 1, 1, false, "All of Pack 0 cooked!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ribbon.empty() ? "none" : c.ribbon);
        TearDown();
        SetUp();
        // A replay: the player is further on already.
        if (c.replay)
            Reached(1, 0, 0);
        else
            Reached(c.p, c.w, c.l);
        Boot(CatalogueXml(2, 2, 2, [](int, int, int) { return kLevel; }));
        gm = StartLevel(c.p, c.w, c.l);
        ASSERT_NE(gm, nullptr);
        FinishLevel();
        const auto sounds = TakeSounds();
        SceneObject* ribbon = gm->worldEndRibbon;
        EXPECT_EQ(ribbon->activeSelf(), !c.ribbon.empty());
        if (!c.ribbon.empty()) {
            EXPECT_EQ(ribbon->Find("Text")->GetComponent<Text>()->text, c.ribbon);
        }
        const bool fanfare = std::count(sounds.begin(), sounds.end(), "worldFinished") == 1;
        EXPECT_EQ(fanfare, !c.ribbon.empty());
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "levelFinished") == 1, c.ribbon.empty());
    }
}

TEST_F(LevelEnd, ABonusLevelSaysSoWhenItOpens) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus" : "plain");
        TearDown();
        SetUp();
        BootLevel(bonus ? LevelSpec{.letters = "t,e,a", .words = "tea,eat,ate", .bonus = "yes", .additionalLetters = "s"}
                        : kLevel);
        gm = StartLevel(0, 0, 0, true);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->bonusLevelBanner->currentState(), bonus ? "Show" : "Hidden");
    }
}

}  // namespace
}  // namespace lumora::testing
