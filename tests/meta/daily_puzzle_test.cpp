// The daily puzzle: its streak calendar, its words kept between visits, and a board that leaves
// the catalogue alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "catalogue/GlobalVariables.h"
#include "catalogue/LevelsParser.h"
#include "catalogue/SettingsKeys.h"
#include "level/FingerControls.h"
#include "level/GameplayManager.h"
#include "level/TargetWord.h"
#include "meta/DailyCalendar.h"
#include "meta/DailyPuzzle.h"
#include "platform/DateTime.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "support/WheelPlayer.h"

namespace lumora::testing {
namespace {

DateTime Day(int y, int m, int d, int hour = 10) { return DateTime{y, m, d, hour, 0, 0}; }

// Each step solves the puzzle of `puzzle` with the clock at `clock`.
struct Step {
    DateTime puzzle, clock;
    bool counts;
    int streak;
};
struct CalendarCase {
    const char* what;
    std::vector<Step> steps;
};

class DailyCalendarTest : public Harness {};

TEST_F(DailyCalendarTest, StreakFollowsTheCalendarRule) {
    const DateTime a = Day(2027, 3, 9), b = Day(2027, 3, 10), c = Day(2027, 3, 11);
    const CalendarCase cases[] = {
        {"exact next day continues", {{a, a, true, 1}, {b, b, true, 2}, {c, c, true, 3}}},
        {"late at night, then early next morning", {{Day(2027, 3, 9, 23), Day(2027, 3, 9, 23), true, 1},
                                                    {Day(2027, 3, 10, 0), Day(2027, 3, 10, 0), true, 2}}},
        {"a skipped day restarts", {{a, a, true, 1}, {b, b, true, 2}, {Day(2027, 3, 12), Day(2027, 3, 12), true, 1}}},
        {"the same day counts once", {{a, a, true, 1}, {a, Day(2027, 3, 9, 22), false, 1}}},
        {"clock set back never pays twice", {{b, b, true, 1}, {a, a, false, 1}, {b, b, false, 1}, {c, c, true, 2}}},
        {"another day's puzzle is practice", {{a, a, true, 1}, {c, b, false, 1}, {b, b, true, 2}}},
        {"month end", {{Day(2027, 4, 30), Day(2027, 4, 30), true, 1}, {Day(2027, 5, 1), Day(2027, 5, 1), true, 2}}},
        {"year end", {{Day(2027, 12, 31), Day(2027, 12, 31), true, 1}, {Day(2028, 1, 1), Day(2028, 1, 1), true, 2}}},
        {"leap day continues", {{Day(2028, 2, 28), Day(2028, 2, 28), true, 1},
                                {Day(2028, 2, 29), Day(2028, 2, 29), true, 2},
                                {Day(2028, 3, 1), Day(2028, 3, 1), true, 3}}},
        {"skipping the leap day restarts", {{Day(2028, 2, 28), Day(2028, 2, 28), true, 1},
                                            {Day(2028, 3, 1), Day(2028, 3, 1), true, 1}}},
        {"no leap day: 28 February to 1 March", {{Day(2027, 2, 28), Day(2027, 2, 28), true, 1},
                                                 {Day(2027, 3, 1), Day(2027, 3, 1), true, 2}}},
    };
    for (const CalendarCase& k : cases) {
        SettingsStore::Get().DeleteAll();
        for (const Step& s : k.steps) {
            DailyCalendar calendar;
            calendar.Load();  // as a new run would: everything comes from the store
            EXPECT_EQ(calendar.RecordSolve(s.puzzle, s.clock), s.counts) << k.what << " on " << s.clock.DateText();
            EXPECT_EQ(calendar.streak(), s.streak) << k.what << " on " << s.clock.DateText();
            if (s.counts) {
                EXPECT_TRUE(calendar.SolvedOn(s.clock)) << k.what;
            }
        }
    }
}

TEST_F(DailyCalendarTest, ShownStreakLapsesAfterAWholeUnsolvedDay) {
    DailyCalendar calendar;
    calendar.Load();
    EXPECT_EQ(calendar.ShownStreak(Day(2027, 3, 9)), 0);
    ASSERT_TRUE(calendar.RecordSolve(Day(2027, 3, 9), Day(2027, 3, 9)));
    ASSERT_TRUE(calendar.RecordSolve(Day(2027, 3, 10), Day(2027, 3, 10)));
    EXPECT_EQ(calendar.ShownStreak(Day(2027, 3, 10)), 2);
    EXPECT_EQ(calendar.ShownStreak(Day(2027, 3, 11)), 2) << "today is still open";
    EXPECT_EQ(calendar.ShownStreak(Day(2027, 3, 12)), 0);
    EXPECT_FALSE(calendar.SolvedOn(Day(2027, 3, 11)));

    // A stored date that cannot be read is no streak at all.
    SettingsStore::Get().SetString(SettingsKeys::DailyLastSolved, "tomorrow");
    DailyCalendar broken;
    broken.Load();
    EXPECT_EQ(broken.streak(), 0);
    EXPECT_TRUE(broken.RecordSolve(Day(2027, 3, 11), Day(2027, 3, 11)));
    EXPECT_EQ(broken.streak(), 1);
}

// A two-puzzle pool from 2027-03-01: the first on odd days from it, the second on even ones.
const char* kPool =
    "<daily first=\"2027-03-01\">"
    "<puzzle><letters>t,e,a</letters><words>ate,eat,tea</words><additional_words>eta</additional_words></puzzle>"
    "<puzzle><letters>n,o,w</letters><words>now,own,won</words><additional_words /></puzzle></daily>";

class DailyBoard : public WheelPlayer {
protected:
    void SetUp() override {
        WheelPlayer::SetUp();
        std::ofstream(dataDir() + "/pool.xml") << kPool;
        SettingsStore& s = SettingsStore::Get();
        s.SetInt(SettingsKeys::Stars, 30);
        s.SetInt(SettingsKeys::LastUnlockedPack, 0);
        s.SetInt(SettingsKeys::LastUnlockedWorld, 1);
        s.SetInt(SettingsKeys::LastUnlockedLevel, 3);
        s.Save();
        // A catalogue whose frontier is elsewhere: on a catalogue replay extras would not fill the jar.
        Boot(CatalogueXml(1, 2, 4, [](int, int, int) { return LevelSpec{}; }));
        CreateDaily();
        Today(Day(2027, 3, 3));
    }
    void TearDown() override {
        DateTime::SetNowSource(nullptr);
        WheelPlayer::TearDown();
    }
    // The run-wide daily puzzle, as the game creates it; a second call is a new run's.
    void CreateDaily() {
        SceneObject* old = SceneManager::PersistentScene()->FindByName(DailyPuzzle::kObjectName);
        SceneManager::PersistentScene()->CreateRoot(DailyPuzzle::kObjectName)->AddComponent<DailyPuzzle>();
        if (old) old->Destroy();
        ASSERT_TRUE(DailyPuzzle::instance()->LoadPool(dataDir() + "/pool.xml")) << DailyPuzzle::instance()->error();
    }
    static void Today(const DateTime& day) { DateTime::SetNowSource([day] { return day; }); }
    GameplayManager* Open(const DateTime& date) {
        EXPECT_TRUE(DailyPuzzle::instance()->Choose(date));
        // Some catalogue selection, which must not matter; arriving behind the curtain as from the menu.
        GameplayManager* gm = StartLevel(0, 1, 2, true);
        TakeSounds();
        return gm;
    }
    std::string Stored(const char* key) const {
        std::string value;
        catalogue_fixture::StoredString(dataDir() + "/settings.db", key, value);
        return value;
    }
    std::string FinishedLine(GameplayManager* gm) {
        return gm->levelFinishedPopup->Find("AnimationHolder/AlreadyCompletedText")->GetComponent<Text>()->text;
    }
};

TEST_F(DailyBoard, TheDatesPuzzlePlaysOnTheBoardWithItsTitle) {
    GameplayManager* gm = Open(Day(2027, 3, 3));
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->levelSource, DailyPuzzle::instance());
    EXPECT_EQ(gm->targetWords, (std::vector<std::string>{"ate", "eat", "tea"}));
    EXPECT_EQ(Find("Canvas/HeaderSign/LevelNameAndNumber")->GetComponent<Text>()->text, "Daily Mar 3");
    GameplayManager* next = Open(Day(2027, 3, 4));
    EXPECT_EQ(next->targetWords, (std::vector<std::string>{"now", "own", "won"}));
    // Once taken, the choice is spent: the next board is the catalogue's selection again.
    GameplayManager* catalogue = StartLevel(0, 0, 0);
    EXPECT_EQ(catalogue->levelSource, nullptr);
}

// Found words are flushed as they are found, come back on the next visit (and in a new run)
// without paying again, and the jar keeps the extra word leaving the board would take back.
TEST_F(DailyBoard, FoundWordsAreKeptUntilSolvedAcrossVisitsAndRuns) {
    GlobalVariables::bonusWordsCollected() = 1;
    GameplayManager* gm = Open(Day(2027, 3, 3));
    ASSERT_TRUE(WaitForBoard());
    Swipe("t", "e", "a");
    Swipe("e", "t", "a");
    Settle();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 2) << "daily extras fill the jar";
    EXPECT_EQ(Stored(SettingsKeys::DailyProgress), "2027-03-03|tea|eta|0") << "flushed at once: a kill keeps it";
    int jar = 0;
    catalogue_fixture::StoredInt(dataDir() + "/settings.db", SettingsKeys::BonusWordsCollected, jar);
    EXPECT_EQ(jar, 2);
    gm->HomeButtonClicked();
    Advance(1.5f);
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 2);

    CreateDaily();  // a new run
    const int coins = GlobalVariables::coins();
    gm = Open(Day(2027, 3, 3));
    ASSERT_TRUE(WaitForBoard());
    EXPECT_TRUE(Row("tea")->wordSolved);
    EXPECT_FALSE(Row("eat")->wordSolved);
    EXPECT_EQ(CellStates(*Row("tea")), (std::vector<std::string>{"Solved", "Solved", "Solved"}));
    EXPECT_EQ(Finger().finishedWords, std::vector<std::string>{"tea"});
    Swipe("e", "t", "a");  // known already: no second jar word
    Swipe("t", "e", "a");
    Settle();
    EXPECT_EQ(GlobalVariables::bonusWordsCollected(), 2);
    EXPECT_EQ(GlobalVariables::coins(), coins) << "nothing paid for words found before";
    EXPECT_FALSE(gm->finish.levelComplete);
    Swipe("e", "a", "t");
    Swipe("a", "t", "e");
    EXPECT_TRUE(gm->finish.levelComplete);
    Advance(1.0f);
    EXPECT_EQ(Stored(SettingsKeys::DailyProgress), "2027-03-03|tea,eat,ate|eta|1");
}

TEST_F(DailyBoard, SolvingPaysTheBonusOnceAndLeavesTheCatalogueAlone) {
    SettingsStore& store = SettingsStore::Get();
    const char* catalogueKeys[] = {SettingsKeys::Stars, SettingsKeys::LastUnlockedPack, SettingsKeys::LastUnlockedWorld,
                                   SettingsKeys::LastUnlockedLevel, SettingsKeys::LastLevelSolved};
    std::vector<int> before;
    for (const char* key : catalogueKeys) before.push_back(store.GetInt(key));
    const int stars = GlobalVariables::stars();

    GameplayManager* gm = Open(Day(2027, 3, 3));
    ASSERT_TRUE(WaitForBoard());
    const int coins = GlobalVariables::coins();
    for (auto word : {std::vector<std::string>{"t", "e", "a"}, {"e", "a", "t"}, {"a", "t", "e"}}) Swipe(word);
    Advance(1.5f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    // Bonus cells pay a coin each as in any level; the daily bonus comes on top.
    const int cells = static_cast<int>(gm->bonusLetters.size());
    EXPECT_EQ(GlobalVariables::coins(), coins + DailyPuzzle::kBonusCoins + cells);
    EXPECT_EQ(FinishedLine(gm), "Daily bonus +25. Streak: 1 day");
    EXPECT_FALSE(gm->levelFinishedPopup->Find("AnimationHolder/StarNumberHolder")->activeSelf());
    auto text = [gm](const char* path) { return gm->levelFinishedPopup->Find(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(text("AnimationHolder/Body/EarnedText"), "+" + std::to_string(DailyPuzzle::kBonusCoins + cells) + " coins");
    EXPECT_EQ(text("AnimationHolder/Body/WhereText"), "Daily Mar 3");
    EXPECT_FALSE(gm->levelFinishedPopup->Find("AnimationHolder/Body/WorldProgress")->activeSelf());
    EXPECT_EQ(GlobalVariables::stars(), stars);
    for (size_t i = 0; i < std::size(catalogueKeys); ++i) EXPECT_EQ(store.GetInt(catalogueKeys[i]), before[i]) << catalogueKeys[i];
    EXPECT_EQ(LevelsParser::selectedWorld(), 1);
    EXPECT_EQ(LevelsParser::selectedLevel(), 2);

    const auto started = Events("DailyPuzzleStarted");
    const auto solved = Events("DailyPuzzleSolved");
    ASSERT_EQ(started.size(), 2u);  // both services
    ASSERT_EQ(solved.size(), 2u);
    EXPECT_EQ(started[1].values, (std::vector<std::pair<std::string, std::string>>{{"Date", "2027-03-03"}, {"Streak", "0"}}));
    EXPECT_EQ(solved[1].values, (std::vector<std::pair<std::string, std::string>>{{"Date", "2027-03-03"}, {"Streak", "1"}}));
    EXPECT_EQ(solved[0].values, (std::vector<std::pair<std::string, std::string>>{{"Date", "20270303"}, {"Streak", "1"}}));
    EXPECT_EQ(Events("LevelSelected").size(), 0u);

    // "Next" goes back to the menu, not to a catalogue level.
    gm->NextLevelPressed();
    Advance(2.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainScene");

    // Coming back the same day shows the solved board and pays nothing more.
    const int after = GlobalVariables::coins();
    gm = Open(Day(2027, 3, 3));
    Advance(1.5f);
    EXPECT_TRUE(gm->finish.levelComplete);
    EXPECT_EQ(FinishedLine(gm), "Already solved. Streak: 1 day");
    EXPECT_EQ(GlobalVariables::coins(), after);
    EXPECT_EQ(Events("DailyPuzzleSolved").size(), 2u);

    // Another day's puzzle plays, but only today's pays.
    gm = Open(Day(2027, 3, 5));
    ASSERT_TRUE(WaitForBoard());
    for (auto word : {std::vector<std::string>{"t", "e", "a"}, {"e", "a", "t"}, {"a", "t", "e"}}) Swipe(word);
    Advance(1.5f);
    EXPECT_EQ(FinishedLine(gm), "Solved! Only today's puzzle pays the daily bonus.");
    EXPECT_EQ(GlobalVariables::coins(), after + static_cast<int>(gm->bonusLetters.size()));
}

// Begun as today's puzzle before midnight, finished after it: it counts for its own day, so
// the streak grows, the bonus is paid, and the next day's solve goes on from there.
TEST_F(DailyBoard, APuzzleBegunBeforeMidnightAndSolvedAfterItCountsForItsDay) {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::DailyStreak, 5);
    store.SetString(SettingsKeys::DailyLastSolved, "2027-03-02");
    store.SetString(SettingsKeys::DailySolvedDays, "2027-03-02");
    store.Save();
    CreateDaily();
    Today(DateTime{2027, 3, 3, 23, 59, 50});
    GameplayManager* gm = Open(Day(2027, 3, 3));
    ASSERT_TRUE(WaitForBoard());
    const int coins = GlobalVariables::coins();
    Swipe("t", "e", "a");
    Swipe("e", "a", "t");
    Today(DateTime{2027, 3, 4, 0, 0, 5});
    Swipe("a", "t", "e");
    Advance(1.5f);
    ASSERT_TRUE(gm->levelFinishedPopup->activeSelf());
    EXPECT_EQ(FinishedLine(gm), "Daily bonus +25. Streak: 6 days");
    EXPECT_EQ(GlobalVariables::coins(), coins + DailyPuzzle::kBonusCoins + static_cast<int>(gm->bonusLetters.size()));
    EXPECT_EQ(Stored(SettingsKeys::DailyLastSolved), "2027-03-03");
    EXPECT_TRUE(DailyPuzzle::instance()->calendar().SolvedOn(Day(2027, 3, 3)));
    EXPECT_EQ(DailyPuzzle::instance()->calendar().ShownStreak(Day(2027, 3, 4)), 6);

    // The new day's own puzzle lengthens the streak again.
    gm = Open(Day(2027, 3, 4));
    ASSERT_TRUE(WaitForBoard());
    for (auto word : {std::vector<std::string>{"n", "o", "w"}, {"o", "w", "n"}, {"w", "o", "n"}}) Swipe(word);
    Advance(1.5f);
    EXPECT_EQ(FinishedLine(gm), "Daily bonus +25. Streak: 7 days");

    // Begun after midnight on yesterday's puzzle, it is practice as before.
    gm = Open(Day(2027, 3, 3));
    Advance(1.5f);
    EXPECT_EQ(FinishedLine(gm), "Already solved. Streak: 7 days");
}

// An edited streak at the top of its range stops there instead of wrapping.
TEST_F(DailyBoard, AStreakAtItsLargestStaysThereOnTheNextSolve) {
    SettingsStore& store = SettingsStore::Get();
    store.SetInt(SettingsKeys::DailyStreak, INT32_MAX);
    store.SetString(SettingsKeys::DailyLastSolved, "2027-03-02");
    store.Save();
    DailyCalendar calendar;
    calendar.Load();
    EXPECT_TRUE(calendar.RecordSolve(Day(2027, 3, 3), Day(2027, 3, 3)));
    EXPECT_EQ(calendar.streak(), INT32_MAX);
}

}  // namespace
}  // namespace lumora::testing
