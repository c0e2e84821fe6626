#include <gtest/gtest.h>

#include "catalogue/GlobalVariables.h"
#include "meta/DailyRewards.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/MapTestKit.h"

using namespace lumora;

namespace {

// The minutes are fixed at 30, so the default is 9:30 and only the hour varies within a date.
DateTime Day(int y, int m, int d, int hour = 9) { return DateTime{y, m, d, hour, 30, 0}; }

class DailyRewardsTest : public map_kit::MapTest {
protected:
    // Loads the menu scene with "VremeQuit" = quit and "LevelReward" = day, on `today`.
    void LoadOn(DateTime today, const DateTime* quit, int day) {
        SettingsStore& store = SettingsStore::Get();
        if (quit) store.SetString("VremeQuit", quit->ToText());
        store.SetInt("LevelReward", day);
        store.Save();
        DateTime::SetNowSource([today] { return today; });
        map_kit::Boot(map_kit::Catalogue());
    }
    DailyRewards* daily() { return DailyRewards::instance(); }
};

// storedDay is the last day collected, with 0 for none yet, and shownDay is the day that should
// now be offered. The days run from 1 to 5 and wrap, so a stored 5 followed by the next date
// offers 1.
struct DateCase {
    const char* what;
    DateTime quit, today;
    int storedDay;
    int shownDay;  // 0: no pop-up
};

// The calendar rule: the next day only on the very next calendar day, day 1 after any gap,
// nothing on the same day or when the clock went back.
TEST_F(DailyRewardsTest, CalendarRuleOverDateChanges) {
    const DateCase cases[] = {
        {"yesterday at day 3", Day(2026, 3, 9), Day(2026, 3, 10), 3, 4},
        {"yesterday at day 5 wraps", Day(2026, 3, 9), Day(2026, 3, 10), 5, 1},
        {"first collection yesterday", Day(2026, 3, 9), Day(2026, 3, 10), 0, 1},
        {"two days ago", Day(2026, 3, 8), Day(2026, 3, 10), 2, 1},
        {"other month, not the 1st", Day(2026, 2, 9), Day(2026, 3, 10), 2, 1},
        {"31 January to 1 February", Day(2026, 1, 31), Day(2026, 2, 1), 1, 2},
        {"30 April to 1 May", Day(2026, 4, 30), Day(2026, 5, 1), 1, 2},
        {"28 February to 1 March", Day(2025, 2, 28), Day(2025, 3, 1), 2, 3},
        {"29 February to 1 March, leap year", Day(2024, 2, 29), Day(2024, 3, 1), 2, 3},
        {"28 February to 1 March skips the 29th", Day(2024, 2, 28), Day(2024, 3, 1), 2, 1},
        {"30 January to 1 February", Day(2026, 1, 30), Day(2026, 2, 1), 2, 1},
        {"31 December to 1 January", Day(2025, 12, 31), Day(2026, 1, 1), 4, 5},
        {"30 December to 1 January", Day(2025, 12, 30), Day(2026, 1, 1), 4, 1},
        {"31 December to 1 January a year later", Day(2025, 12, 31), Day(2027, 1, 1), 2, 1},
        {"31 January to 1 March", Day(2026, 1, 31), Day(2026, 3, 1), 2, 1},
        {"late yesterday, early today", Day(2026, 3, 9, 23), Day(2026, 3, 10, 0), 1, 2},
        {"same day", Day(2026, 3, 10, 8), Day(2026, 3, 10, 20), 3, 0},
        {"clock turned back", Day(2026, 3, 12), Day(2026, 3, 10), 3, 0},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        LoadOn(c.today, &c.quit, c.storedDay);
        ASSERT_NE(daily(), nullptr);
        SceneObject* popUp = Find("DailyReward");
        ASSERT_NE(popUp, nullptr);
        if (c.shownDay == 0) {
            EXPECT_FALSE(daily()->dailyRewardOpen);
            EXPECT_FALSE(popUp->activeSelf());
            continue;
        }
        EXPECT_EQ(DailyRewards::LevelReward(), c.shownDay);
        EXPECT_TRUE(daily()->dailyRewardOpen);
        EXPECT_TRUE(popUp->activeSelf());
        auto* tile = Find("Day" + std::to_string(c.shownDay))->GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(tile->alpha, 1.f);
        // Only collecting stores the day.
        EXPECT_EQ(SettingsStore::Get().GetInt("LevelReward"), c.storedDay);
    }
}

TEST_F(DailyRewardsTest, FreshInstallShowsNothingAndThePauseStoresTheDate) {
    LoadOn(Day(2026, 3, 10), nullptr, 0);
    EXPECT_FALSE(daily()->dailyRewardOpen);
    EXPECT_TRUE(SettingsStore::Get().HasKey("LevelReward"));
    EXPECT_FALSE(SettingsStore::Get().HasKey("VremeQuit"));

    // With no date stored, the pause records today, which gives the next day's offer something to
    // follow.
    Engine::SendPause(true);
    EXPECT_EQ(SettingsStore::Get().GetString("VremeQuit"), Day(2026, 3, 10).ToText());
    // Once stored, a later pause without a collection leaves it alone.
    DateTime::SetNowSource([] { return Day(2026, 3, 11); });
    // Had this pause or the quit moved the date to the 11th, a load later that day would count as
    // the same day and offer nothing.
    Engine::SendPause(true);
    Engine::SendQuit();
    EXPECT_EQ(SettingsStore::Get().GetString("VremeQuit"), Day(2026, 3, 10).ToText());
}

TEST_F(DailyRewardsTest, UnreadableStoredDateCountsAsNoDate) {
    // Written before LoadOn, which gets a null quit so that this text survives until the scene
    // reads it.
    SettingsStore::Get().SetString("VremeQuit", "3/9/2026 9:30:00 PM");
    LoadOn(Day(2026, 3, 10), nullptr, 4);
    EXPECT_FALSE(daily()->dailyRewardOpen);
    // The stored 4 is reset to 0, so the run of days starts over along with the date.
    EXPECT_EQ(SettingsStore::Get().GetInt("LevelReward"), 0);
    Engine::SendPause(true);
    DateTime stored;
    EXPECT_TRUE(DateTime::FromText(SettingsStore::Get().GetString("VremeQuit"), stored));
    EXPECT_TRUE(stored.SameDay(Day(2026, 3, 10)));
}

TEST_F(DailyRewardsTest, CollectCountsUpPaysOnceAndStoresTheCollection) {
    const DateTime quit = Day(2026, 3, 9);
    LoadOn(Day(2026, 3, 10, 15), &quit, 3);
    // Day 4 of the table pays 60.
    const int before = GlobalVariables::coins();
    Text* money = daily()->moneyText;
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text, std::to_string(before));

    Advance(0.5f);  // the pop-up has arrived
    Press("BtnCollect");
    // The count-up runs in tenths before anything is paid.
    EXPECT_EQ(GlobalVariables::coins(), before);
    EXPECT_NE(money->text, std::to_string(before + 60));
    Advance(0.9f);
    EXPECT_EQ(money->text, std::to_string(before + 60));
    EXPECT_EQ(GlobalVariables::coins(), before + 60);
    EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), before + 60);
    EXPECT_EQ(SettingsStore::Get().GetInt("LevelReward"), 4);
    EXPECT_EQ(SettingsStore::Get().GetString("VremeQuit"), Day(2026, 3, 10, 15).ToText());

    // Closing as well (the back key) pays nothing more.
    daily()->CloseRewardPopUp();
    Advance(1.5f);
    EXPECT_EQ(GlobalVariables::coins(), before + 60);
    EXPECT_FALSE(daily()->dailyRewardOpen);
    EXPECT_FALSE(Find("DailyReward")->activeSelf());
    EXPECT_EQ(Find("Canvas/TopBar/Coins/Text")->GetComponent<Text>()->text, std::to_string(before + 60));
}

TEST_F(DailyRewardsTest, BackKeyClosesAndPaysTheSame) {
    const DateTime quit = Day(2026, 3, 9);
    LoadOn(Day(2026, 3, 10), &quit, 1);
    const int before = GlobalVariables::coins();
    Back();
    Advance(1.5f);
    EXPECT_EQ(GlobalVariables::coins(), before + 20);
    EXPECT_FALSE(daily()->dailyRewardOpen);
}

// The quit stores the collection time, so a quit in the middle of the count-up must not leave
// the day collected but unpaid.
TEST_F(DailyRewardsTest, QuitDuringTheCountUpStillPaysOnce) {
    const DateTime quit = Day(2026, 3, 9);
    LoadOn(Day(2026, 3, 10), &quit, 2);
    const int before = GlobalVariables::coins();
    Advance(0.5f);
    Press("BtnCollect");
    Advance(0.2f);
    Engine::SendQuit();
    EXPECT_EQ(GlobalVariables::coins(), before + 40);
    EXPECT_EQ(SettingsStore::Get().GetInt("Coins"), before + 40);
    EXPECT_EQ(SettingsStore::Get().GetInt("LevelReward"), 3);
    EXPECT_EQ(SettingsStore::Get().GetString("VremeQuit"), Day(2026, 3, 10).ToText());
    Advance(2.f);
    EXPECT_EQ(GlobalVariables::coins(), before + 40);
}

// Amounts that are not a multiple of ten still end on the target.
TEST_F(DailyRewardsTest, CountUpEndsOnTheTargetForAnyAmount) {
    LoadOn(Day(2026, 3, 10), nullptr, 0);
    for (int amount : {15, 7, 123}) {
        SCOPED_TRACE(amount);
        const int before = GlobalVariables::coins();
        daily()->StartRoutine(daily()->moneyCounter(amount));
        Advance(0.07f * 12 + 1.f);
        EXPECT_EQ(daily()->moneyText->text, std::to_string(before + amount));
        EXPECT_EQ(GlobalVariables::coins(), before + amount);
    }
}

}  // namespace
