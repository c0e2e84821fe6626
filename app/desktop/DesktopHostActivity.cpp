/*
 * Acts as a host that is called by method name with a list of typed arguments, and keeps the
 * reminders it is asked for. Call hands the list to Send or Cancel, which check the number and
 * types of the arguments before touching the database; a bad call is logged and dropped. A
 * reminder is one row of pending_reminders, which Pending reads back and Print writes out. A row
 * stays until it is cancelled or replaced, even after its due time.
 */
#include "app/desktop/DesktopHostActivity.h"

#include <charconv>
#include <chrono>

#include <sqlite3.h>

#include "platform/Log.h"
#include "platform/PrintableText.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SqlStatement.h"

namespace lumora {

namespace {

// Gives nullptr both for a missing argument and for one of another type, so one test covers both.
// The type must match exactly: an int64 is not taken for an int32.
template <class T>
const T* As(const std::vector<HostActivity::Arg>& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

}  // namespace

// Adds seconds through std::chrono's calendar, which carries over minutes, days, months and leap
// years: 2024-02-28 23:59:50 plus 15 gives 2024-02-29 00:00:05. No time zone is involved, so a
// clock change between the two moments is not counted.
DateTime DesktopHostActivity::AddSeconds(const DateTime& when, std::int64_t seconds) {
    using namespace std::chrono;
    const sys_days date{year{when.year} / when.month / when.day};
    const sys_seconds moment = date + hours{when.hour} + minutes{when.minute} + std::chrono::seconds{when.second + seconds};
    // floor goes to the start of the day even for moments before 1970, so the time of day left
    // over is never negative.
    const sys_days day = floor<days>(moment);
    const year_month_day ymd{day};
    const hh_mm_ss<std::chrono::seconds> time{moment - day};
    DateTime out;
    out.year = int(ymd.year());
    out.month = int(unsigned(ymd.month()));
    out.day = int(unsigned(ymd.day()));
    out.hour = int(time.hours().count());
    out.minute = int(time.minutes().count());
    out.second = int(time.seconds().count());
    return out;
}

bool DesktopHostActivity::EnsureTable() {
    SettingsStore& store = SettingsStore::Get();
    return store.db() && store.Exec(
                             "CREATE TABLE IF NOT EXISTS pending_reminders("
                             " id INTEGER PRIMARY KEY, due TEXT NOT NULL, delay INTEGER NOT NULL,"
                             " title TEXT NOT NULL, message TEXT NOT NULL)");
}

void DesktopHostActivity::Call(const std::string& method, const std::vector<Arg>& args) {
    if (method == "SendNotification")
        Send(args);
    else if (method == "CancelNotification")
        Cancel(args);
    else
        Log::Warning("The host activity has no method \"" + method + "\"");
}

void DesktopHostActivity::Send(const std::vector<Arg>& args) {
    const std::string* delayText = As<std::string>(args, 0);
    const std::string* title = As<std::string>(args, 1);
    const std::string* message = As<std::string>(args, 2);
    const std::int32_t* id = As<std::int32_t>(args, 3);
    // Nothing is read through the pointers before this test has ruled out nullptr.
    if (args.size() != 4 || !delayText || !title || !message || !id) {
        Log::Warning("SendNotification takes (delay text, title, message, int32 id)");
        return;
    }
    std::int64_t delay = -1;
    const char* end = delayText->data() + delayText->size();
    // The delay comes as text and must be a whole number to its last character: "60" passes, while
    // "" and "60s" are refused. "-5" parses but fails the test for negative values.
    auto [ptr, ec] = std::from_chars(delayText->data(), end, delay);
    if (ec != std::errc() || ptr != end || delay < 0) {
        Log::Warning("SendNotification: the delay \"" + *delayText + "\" is not a number of seconds");
        return;
    }
    if (!EnsureTable()) return;
    // The id is the primary key, so a second reminder with the same id replaces the first.
    SqlStatement put("Reminders", SettingsStore::Get().db(),
                     "INSERT OR REPLACE INTO pending_reminders(id, due, delay, title, message) VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!put) return;
    put.Int(1, *id);
    // The due time is worked out now and stored as text, with the delay it came from beside it.
    put.Text(2, AddSeconds(DateTime::Now(), delay).ToText());
    put.Int(3, delay);
    put.Text(4, *title);
    put.Text(5, *message);
    if (put.Done()) Log::Message("Reminder " + std::to_string(*id) + " set " + std::to_string(delay) + " s ahead");
}

void DesktopHostActivity::Cancel(const std::vector<Arg>& args) {
    const std::int32_t* id = As<std::int32_t>(args, 0);
    if (args.size() != 1 || !id) {
        Log::Warning("CancelNotification takes (int32 id)");
        return;
    }
    if (!EnsureTable()) return;
    // An id without a row deletes nothing and is not an error.
    SqlStatement drop("Reminders", SettingsStore::Get().db(), "DELETE FROM pending_reminders WHERE id = ?1");
    if (!drop) return;
    drop.Int(1, *id);
    drop.Done();
}

std::vector<DesktopHostActivity::Reminder> DesktopHostActivity::Pending() {
    std::vector<Reminder> out;
    if (!EnsureTable()) return out;
    SqlStatement rows("Reminders", SettingsStore::Get().db(),
                      "SELECT id, due, delay, title, message FROM pending_reminders ORDER BY id");
    if (!rows) return out;
    // Ids were written from int32 values, so narrowing them back loses nothing.
    while (sqlite3_step(rows.get()) == SQLITE_ROW)
        out.push_back({std::int32_t(sqlite3_column_int64(rows.get(), 0)), rows.Column(1),
                       sqlite3_column_int64(rows.get(), 2), rows.Column(3), rows.Column(4)});
    return out;
}

void DesktopHostActivity::Print(std::ostream& out) {
    const std::vector<Reminder> pending = Pending();
    if (pending.empty()) {
        out << "No reminder is pending.\n";
        return;
    }
    // Title and message are the caller's text, so they are escaped before they reach the terminal.
    for (const Reminder& r : pending)
        out << "Reminder " << r.id << " due " << PrintableText::Of(r.due) << ": \"" << PrintableText::Of(r.title)
            << "\" \"" << PrintableText::Of(r.message) << "\"\n";
}

}  // namespace lumora
