/*
 * Tests the reminder from both ends. With a fake host, creating a NotificationsManager shows which
 * calls it makes: only a send on the first run, and a cancel before the send once the
 * NotificationsSet marker is stored. With DesktopHostActivity as the host, the same calls become
 * rows that can be listed, printed and read again after reopening the store. Arguments travel as
 * typed variants, so the tests check the type held as well as the value.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/SceneObject.h"
#include "app/desktop/DesktopHostActivity.h"
#include "platform/services/Services.h"
#include "platform/storage/SettingsStore.h"
#include "services/NotificationsManager.h"
#include "services/ServiceFakes.h"
#include "support/Harness.h"

using namespace lumora;
using Arg = HostActivity::Arg;
using services_fakes::FakeHost;

namespace {

class ReminderTest : public lumora::testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // The host must be in place before a controller is created, because creation already makes
        // the calls.
        Services::Get().hostActivity = &host;
    }
    // One arrival in the scene that holds the controller.
    void CreateController() {
        // Each call adds a new controller, which plays the part of one more run on the same
        // settings.
        SceneManager::PersistentScene()->CreateRoot("NotificationsManager")->AddComponent<NotificationsManager>();
    }
    FakeHost host;
};

// Checks one complete send: delay, title, message and id, in that order. Each type is asserted
// before std::get, which throws when the variant holds another one.
void ExpectSend(const std::pair<std::string, std::vector<Arg>>& call) {
    EXPECT_EQ(call.first, "SendNotification");
    ASSERT_EQ(call.second.size(), 4u);
    ASSERT_TRUE(std::holds_alternative<std::string>(call.second[0]));
    // The delay travels as text while the id below is a 32-bit integer; the desktop host refuses a
    // call with these types changed.
    EXPECT_EQ(std::get<std::string>(call.second[0]), "172800");
    ASSERT_TRUE(std::holds_alternative<std::string>(call.second[1]));
    EXPECT_EQ(std::get<std::string>(call.second[1]), "Pellimor");
    ASSERT_TRUE(std::holds_alternative<std::string>(call.second[2]));
    const std::string& message = std::get<std::string>(call.second[2]);
    // The message is picked at random, so it is only required to be one of the known ones.
    EXPECT_NE(std::find(NotificationsManager::kMessages.begin(), NotificationsManager::kMessages.end(), message),
              NotificationsManager::kMessages.end())
        << message;
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(call.second[3]));
    EXPECT_EQ(std::get<std::int32_t>(call.second[3]), 1554400);
}

TEST_F(ReminderTest, FirstRunOnlySchedulesAndSetsTheMarker) {
    EXPECT_FALSE(SettingsStore::Get().HasKey("NotificationsSet"));
    CreateController();
    // With no marker stored there is nothing to withdraw, so the send is the only call.
    ASSERT_EQ(host.calls.size(), 1u);
    ExpectSend(host.calls[0]);
    EXPECT_EQ(SettingsStore::Get().GetInt("NotificationsSet"), 1);

    // The marker was flushed: a fresh start reads it back.
    SettingsStore::Close();
    // Reading after a reopen shows the value on disk, not one still held in memory.
    SettingsStore::Open(dataDir() + "/settings.db");
    EXPECT_EQ(SettingsStore::Get().GetInt("NotificationsSet"), 1);
}

TEST_F(ReminderTest, LaterRunsCancelTheOldReminderBeforeScheduling) {
    CreateController();
    // Drops the first run's send, so that only the second run's calls are counted.
    host.calls.clear();
    CreateController();
    ASSERT_EQ(host.calls.size(), 2u);
    // The order matters: both calls use the same id, so a cancel after the send would withdraw the
    // new reminder.
    EXPECT_EQ(host.calls[0].first, "CancelNotification");
    ASSERT_EQ(host.calls[0].second.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(host.calls[0].second[0]));
    EXPECT_EQ(std::get<std::int32_t>(host.calls[0].second[0]), 1554400);
    ExpectSend(host.calls[1]);
}

TEST_F(ReminderTest, EveryMessageTurnsUpOverManyRunsUnderOneId) {
    std::set<std::string> seen;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Fixed seeds make the draws repeatable, so this test does not pass or fail by luck.
        Random::Seed(seed);
        host.calls.clear();
        CreateController();
        ASSERT_FALSE(host.calls.empty());
        // The first round makes one call and later rounds two; the send is last in either case.
        ExpectSend(host.calls.back());
        seen.insert(std::get<std::string>(host.calls.back().second[2]));
    }
    EXPECT_EQ(seen.size(), 3u);
}

// --- the desktop host activity ---

class DesktopReminderTest : public lumora::testing::Harness {
protected:
    void SetUp() override {
        Harness::SetUp();
        // A fixed clock just before the new year makes the due times exact and lets the 48 hours
        // cross into 2025.
        DateTime::SetNowSource([] { return DateTime{2024, 12, 31, 22, 30, 0}; });
    }
    DesktopHostActivity host;
};

TEST_F(DesktopReminderTest, SendKeepsOneReminderPerIdAndCancelWithdrawsIt) {
    host.Call("SendNotification", {std::string("172800"), std::string("Pellimor"), std::string("first"), std::int32_t(1554400)});
    // Same id with a new delay and message: it replaces the first. Due is 22:30:00 plus 60
    // seconds, so 22:31:00.
    host.Call("SendNotification", {std::string("60"), std::string("Pellimor"), std::string("second"), std::int32_t(1554400)});
    auto pending = DesktopHostActivity::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 1554400);
    EXPECT_EQ(pending[0].message, "second");
    EXPECT_EQ(pending[0].title, "Pellimor");
    EXPECT_EQ(pending[0].due, "2024-12-31 22:31:00");

    host.Call("CancelNotification", {std::int32_t(1554400)});
    EXPECT_TRUE(DesktopHostActivity::Pending().empty());
}

TEST_F(DesktopReminderTest, TheReminderLastsAcrossRunsAndIsPrinted) {
    // Joins the two halves: the real controller now talks to the desktop host instead of a fake.
    Services::Get().hostActivity = &host;
    SceneManager::PersistentScene()->CreateRoot("N")->AddComponent<NotificationsManager>();
    // Reopening the store stands for the next run; the reminder has to come from the file.
    SettingsStore::Close();
    SettingsStore::Open(dataDir() + "/settings.db");

    auto pending = DesktopHostActivity::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].due, "2025-01-02 22:30:00");  // 48 hours on, across the new year
    EXPECT_EQ(pending[0].delaySeconds, 172800);
    std::ostringstream out;
    DesktopHostActivity::Print(out);
    // The message is random, so the expected line is built from the one read back.
    EXPECT_EQ(out.str(), "Reminder 1554400 due 2025-01-02 22:30:00: \"Pellimor\" \"" + pending[0].message + "\"\n");

    // The next arrival replaces it rather than adding a second one.
    SceneManager::PersistentScene()->CreateRoot("N2")->AddComponent<NotificationsManager>();
    EXPECT_EQ(DesktopHostActivity::Pending().size(), 1u);
}

TEST_F(DesktopReminderTest, BadCallsAreRefusedWithAWarning) {
    // In order: a missing id, a delay that is not text, a delay with a trailing letter, a negative
    // delay, a 64-bit id, an id given as text, and an unknown method.
    const std::vector<std::pair<std::string, std::vector<Arg>>> bad = {
        {"SendNotification", {std::string("172800"), std::string("t"), std::string("m")}},
        {"SendNotification", {std::int32_t(172800), std::string("t"), std::string("m"), std::int32_t(1)}},
        {"SendNotification", {std::string("12x"), std::string("t"), std::string("m"), std::int32_t(1)}},
        {"SendNotification", {std::string("-5"), std::string("t"), std::string("m"), std::int32_t(1)}},
        {"SendNotification", {std::string("5"), std::string("t"), std::string("m"), std::int64_t(1)}},
        {"CancelNotification", {std::string("1554400")}},
        {"ShowToast", {std::string("hi")}},
    };
    for (const auto& [method, args] : bad) {
        // Emptied for each case, so that the warning found below belongs to this call.
        Log::ClearCaptured();
        host.Call(method, args);
        EXPECT_FALSE(Log::Captured().empty()) << method;
        EXPECT_EQ(Log::Captured().back().level, Log::Level::Warning) << method;
    }
    // A refused call must not leave a reminder behind, not even a partial one.
    EXPECT_TRUE(DesktopHostActivity::Pending().empty());
    std::ostringstream out;
    DesktopHostActivity::Print(out);
    EXPECT_EQ(out.str(), "No reminder is pending.\n");
}

TEST_F(DesktopReminderTest, TextIsStoredAsGivenNotAsSql) {
    // The quotes would break a statement that had the text pasted into it; both title and message
    // must come back unchanged.
    const std::string message = "it's'); DROP TABLE pending_reminders; --";
    host.Call("SendNotification", {std::string("1"), std::string("Pel\"li"), message, std::int32_t(7)});
    auto pending = DesktopHostActivity::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].message, message);
    EXPECT_EQ(pending[0].title, "Pel\"li");
}

// Two days from 28 February end on 1 March in 2024, which has a 29th, and on 2 March in 2023. The
// negative case steps back over midnight into the leap day, and zero must change nothing.
TEST(ReminderClock, AddSecondsCrossesDaysMonthsAndLeapDays) {
    struct Case {
        DateTime from;
        long long seconds;
        const char* expected;
    } cases[] = {
        {{2024, 2, 28, 12, 0, 0}, 172800, "2024-03-01 12:00:00"},
        {{2023, 2, 28, 12, 0, 0}, 172800, "2023-03-02 12:00:00"},
        {{2024, 12, 31, 23, 59, 59}, 1, "2025-01-01 00:00:00"},
        {{2024, 3, 1, 0, 0, 0}, -1, "2024-02-29 23:59:59"},
        {{2024, 6, 15, 8, 30, 0}, 0, "2024-06-15 08:30:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopHostActivity::AddSeconds(c.from, c.seconds).ToText(), c.expected);
}

}  // namespace
