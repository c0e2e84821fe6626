#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <sqlite3.h>

#include "platform/ProductSettings.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/AnalyticsOutbox.h"
#include "app/desktop/DesktopAppAnalytics.h"
#include "app/desktop/DesktopEngineAnalytics.h"
#include "platform/storage/SettingsStore.h"
#include "services/GameAnalytics.h"
#include "support/ScenesTestKit.h"

using namespace lumora;
using scenes_kit::RecordedEvent;

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;
using Types = std::vector<std::string>;

// One call on the reporter with the two events it must cause; what names the case in failure
// messages.
struct EventCase {
    const char* what;
    std::function<void(GameAnalytics&)> call;
    RecordedEvent engine;
    RecordedEvent app;
};

// The app service's level event starts with a text entry, followed by three numbers; the engine's
// version has the numbers only, as int32.
const Types kLevelUpTypes = {"string", "int64", "int64", "int64"};

// Moving to (pack, world, level) reports EventLog(pack, world, level): the pack arrives as
// `worldIndex` and the world as `packIndex`.
std::vector<EventCase> Cases() {
    // Returns the call instead of making it, with the three numbers copied in, because the table
    // is built before the reporter is used.
    auto move = [](int pack, int world, int level) {
        return [=](GameAnalytics& a) { a.EventLog(pack, world, level); };
    };
    // Two destinations have events of their own, with no values: (0, 0, 1) and (0, 1, 0). The
    // other moves here report the numbers. Moving to pack 2, world 1, level 5 gives PackSelected 1
    // and WorldSelected 2, since the names are crossed. The engine's "Completed_" and the app's
    // "Complete_" also differ, so the spellings cannot be shared.
    return {
        {"into the second level", move(0, 0, 1), {"engine", "Completed_Level1", {}, {}},
         {"app", "Complete_Level1", {}, {}}},
        {"into pack 0 world 1", move(0, 1, 0), {"engine", "Completed_Level10", {}, {}},
         {"app", "Complete_Level10", {}, {}}},
        {"into pack 1 world 0", move(1, 0, 0),
         {"engine", "LevelSelected", {{"PackSelected", "0"}, {"WorldSelected", "1"}, {"LevelSelected", "0"}},
          {"int32", "int32", "int32"}},
         {"app", "level_up",
          {{"level_up", "Level_Up"}, {"PackSelected", "0"}, {"WorldSelected", "1"}, {"LevelSelected", "0"}},
          kLevelUpTypes}},
        {"into pack 0 world 0 level 2", move(0, 0, 2),
         {"engine", "LevelSelected", {{"PackSelected", "0"}, {"WorldSelected", "0"}, {"LevelSelected", "2"}},
          {"int32", "int32", "int32"}},
         {"app", "level_up",
          {{"level_up", "Level_Up"}, {"PackSelected", "0"}, {"WorldSelected", "0"}, {"LevelSelected", "2"}},
          kLevelUpTypes}},
        {"into pack 2 world 1 level 5", move(2, 1, 5),
         {"engine", "LevelSelected", {{"PackSelected", "1"}, {"WorldSelected", "2"}, {"LevelSelected", "5"}},
          {"int32", "int32", "int32"}},
         {"app", "level_up",
          {{"level_up", "Level_Up"}, {"PackSelected", "1"}, {"WorldSelected", "2"}, {"LevelSelected", "5"}},
          kLevelUpTypes}},
        {"extra word", [](GameAnalytics& a) { a.ExtraWordsCollected(7); },
         {"engine", "Extra_Words", {{"ExtraWordsCount", "7"}}, {"int32"}},
         {"app", "Extra_Words", {{"ExtraWordsCount", "7"}}, {"int64"}}},
        {"hint", [](GameAnalytics& a) { a.HintsUsed(3); }, {"engine", "Hints_Used", {{"HintsCount", "3"}}, {"int32"}},
         {"app", "Hints_Used", {{"HintsCount", "3"}}, {"int64"}}},
        {"shuffle", [](GameAnalytics& a) { a.ShufflesUsed(12); },
         {"engine", "Shuffle_Used", {{"ShuffleCount", "12"}}, {"int32"}},
         {"app", "Shuffle_Used", {{"ShuffleCount", "12"}}, {"int64"}}},
        {"game complete", [](GameAnalytics& a) { a.GameComplete(); }, {"engine", "Game_Completed", {}, {}},
         {"app", "Game_Complete", {}, {}}},
        {"rate", [](GameAnalytics& a) { a.RatePresses(); }, {"engine", "Rate_Game", {}, {}},
         {"app", "Rate_Game", {}, {}}},
        {"video", [](GameAnalytics& a) { a.RewardVideoAdsWatched(); },
         {"engine", "Reward_Video_Ads_Watched", {}, {}}, {"app", "Reward_Video_Ads_Watched", {}, {}}},
    };
}

class GameAnalyticsTest : public scenes_kit::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The reporter lives in the persistent scene, and adding the component is what makes
        // GameAnalytics::instance point to it.
        reporter = SceneManager::PersistentScene()->CreateRoot("GameAnalytics")->AddComponent<GameAnalytics>();
    }
    GameAnalytics* reporter = nullptr;
};

// Compares field by field so that a failure shows which part differs, with the case's name beside
// it.
void ExpectEvent(const RecordedEvent& got, const RecordedEvent& want, const char* what) {
    EXPECT_EQ(got.service, want.service) << what;
    EXPECT_EQ(got.name, want.name) << what;
    EXPECT_EQ(got.values, want.values) << what;
    EXPECT_EQ(got.types, want.types) << what;
}

TEST_F(GameAnalyticsTest, EveryOperationSendsItsEventToTheEngineServiceThenTheAppService) {
    ProductSettings::Set(GameAnalytics::kLevelUpSetting, "level_up");
    ASSERT_EQ(GameAnalytics::instance(), reporter);
    for (const EventCase& c : Cases()) {
        analytics.events.clear();
        c.call(*reporter);
        ASSERT_EQ(analytics.events.size(), 2u) << c.what;
        ExpectEvent(analytics.events[0], c.engine, c.what);
        ExpectEvent(analytics.events[1], c.app, c.what);
    }
}

TEST_F(GameAnalyticsTest, LevelUpEventNameComesFromTheProductSettings) {
    ProductSettings::Set(GameAnalytics::kLevelUpSetting, "levelUp");
    reporter->EventLog(3, 2, 1);
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[1].name, "levelUp");
    // The configured name is used twice: as the event's name and as the key of its first value.
    // The value "Level_Up" stays fixed.
    EXPECT_EQ(analytics.events[1].values[0], (std::pair<std::string, std::string>{"levelUp", "Level_Up"}));
    // With the settings cleared, the name falls back to "level_up".
    ProductSettings::Clear();
    EXPECT_EQ(GameAnalytics::LevelUpEventName(), "level_up");
}

TEST_F(GameAnalyticsTest, MissingServicesArePassedOver) {
    // Removing one service must not stop the other from getting its event.
    Services::Get().engineAnalytics = nullptr;
    reporter->HintsUsed(1);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].service, "app");
    Services::Get().appAnalytics = nullptr;
    reporter->EventLog(0, 0, 4);
    // Still one: with both services gone the call adds nothing and must simply return.
    EXPECT_EQ(analytics.events.size(), 1u);
}

class OutboxTest : public scenes_kit::HeadlessTest {};

TEST_F(OutboxTest, DesktopServicesAppendEventsWithNamesTypesAndValuesInOrder) {
    DesktopEngineAnalytics engine;
    DesktopAppAnalytics app;
    engine.CustomEvent("LevelSelected", {{"PackSelected", 1}, {"WorldSelected", -2}});
    // 1 << 40 is 1099511627776, which does not fit in 32 bits, so a narrowing anywhere on the way
    // to the database would show.
    app.LogEvent("level_up", {{"level_up", std::string("Level_Up")}, {"Big", std::int64_t{1} << 40}});
    engine.CustomEvent("Rate_Game", {});

    // Events come back in the order they were sent, even though two services wrote them in turn.
    const auto events = AnalyticsOutbox::ReadAll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].service, "engine");
    EXPECT_EQ(events[0].name, "LevelSelected");
    EXPECT_EQ(events[0].time, "2026-05-04 09:30:00");
    ASSERT_EQ(events[0].values.size(), 2u);
    EXPECT_EQ(events[0].values[1].name, "WorldSelected");
    EXPECT_EQ(events[0].values[1].type, "int32");
    // Values are read back as text whatever their type, with the type kept beside them.
    EXPECT_EQ(events[0].values[1].value, "-2");
    EXPECT_EQ(events[1].service, "app");
    ASSERT_EQ(events[1].values.size(), 2u);
    EXPECT_EQ(events[1].values[0].type, "string");
    EXPECT_EQ(events[1].values[0].value, "Level_Up");
    EXPECT_EQ(events[1].values[1].type, "int64");
    EXPECT_EQ(events[1].values[1].value, "1099511627776");
    EXPECT_TRUE(events[2].values.empty());

    std::ostringstream out;
    AnalyticsOutbox::Print(out);
    // Numbering starts at 1, text values are quoted and numbers are not, and an event without
    // values ends right after its name.
    EXPECT_EQ(out.str(),
              "#1 2026-05-04 09:30:00 engine LevelSelected PackSelected:int32=1 WorldSelected:int32=-2\n"
              "#2 2026-05-04 09:30:00 app level_up level_up:string=\"Level_Up\" Big:int64=1099511627776\n"
              "#3 2026-05-04 09:30:00 engine Rate_Game\n");
}

TEST_F(OutboxTest, TextIsStoredAsDataAndAnEmptyOutboxSaysSo) {
    std::ostringstream empty;
    AnalyticsOutbox::Print(empty);
    EXPECT_EQ(empty.str(), "The analytics outbox is empty.\n");

    // The quote would end an SQL string early if the text were pasted into the statement; it is
    // used as event name, key and value.
    const std::string odd = "x'); DROP TABLE analytics_outbox; --";
    DesktopAppAnalytics().LogEvent(odd, {{odd, odd}});
    // A second event proves that the table is still there and still takes rows.
    DesktopAppAnalytics().LogEvent("after", {});
    const auto events = AnalyticsOutbox::ReadAll();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, odd);
    EXPECT_EQ(events[0].values[0].value, odd);
}

TEST_F(OutboxTest, EventsSurviveReopeningTheDatabase) {
    const std::string path = ::testing::TempDir() + "outbox_test.db";
    // Removes a file left by an earlier run, which would otherwise add its events to the count of
    // one.
    std::remove(path.c_str());
    SettingsStore::Open(path);
    DesktopEngineAnalytics().CustomEvent("Hints_Used", {{"HintsCount", 4}});
    // Closing and opening again forces the read to come from the file rather than from the earlier
    // connection.
    SettingsStore::Close();
    SettingsStore::Open(path);
    const auto events = AnalyticsOutbox::ReadAll();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[0].value, "4");
    // The database is closed before its file is removed.
    SettingsStore::Close();
    std::remove(path.c_str());
}

}  // namespace
