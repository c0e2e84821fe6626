/*
 * Carries out the host calls SendNotification and CancelNotification by keeping a table of
 * reminders in the settings database. Call picks the operation by name; Send stores a due time and
 * texts, Cancel deletes by id, and Pending and Print read the rows back. The argument list is
 * checked for count and exact types before the database is touched. Bad arguments and failed
 * statements are logged as warnings, and the call then has no effect.
 */
#include "platform/desktop/DesktopHostActivity.h"

#include <charconv>

#include <sqlite3.h>

#include "platform/Log.h"
#include "platform/storage/SettingsStore.h"

namespace lumora {

namespace {

// Owns a prepared statement for the length of one call; every value goes in bound.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A missing database or a failed prepare leaves stmt_ null, so callers test the object
        // before binding.
        if (!db || sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            if (db) Log::Warning(std::string("Reminders: ") + sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    // SQLITE_TRANSIENT makes SQLite copy the text at once, which Send needs: it binds the
    // temporary result of ToText().
    void Text(int i, const std::string& s) { sqlite3_bind_text(stmt_, i, s.c_str(), int(s.size()), SQLITE_TRANSIENT); }
    void Int(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    std::string Column(int i) const {
        const unsigned char* t = sqlite3_column_text(stmt_, i);
        // SQL NULL arrives as a null pointer, from which a std::string must not be built. The copy
        // also outlives the next step, which invalidates SQLite's own text.
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    // For statements that return no rows: a row would count as a failure too.
    bool Done() {
        if (sqlite3_step(stmt_) == SQLITE_DONE) return true;
        Log::Warning(std::string("Reminders: ") + sqlite3_errmsg(db_));
        return false;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // falls at the year's end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 2000-03-01, era is 5 and doe is 0, giving 11017.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out of doe first, so that dividing by 365 gives the year within the era.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2));
}

// Null means either a missing argument or one of another type. The pointer leads into args and is
// valid only as long as it.
template <class T>
const T* As(const std::vector<HostActivity::Arg>& args, size_t i) {
    return i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
}

}  // namespace

// Plain calendar arithmetic; no time zone or daylight saving enters.
DateTime DesktopHostActivity::AddSeconds(const DateTime& when, std::int64_t seconds) {
    std::int64_t total = DaysFromCivil(when.year, when.month, when.day) * 86400 + when.hour * 3600 +
                         when.minute * 60 + when.second + seconds;
    std::int64_t days = total / 86400, rest = total % 86400;
    // Division rounds towards zero, but days must round down: one second before 1970-01-01
    // 00:00:00 leaves rest at -1, which becomes 86399 on day -1, so 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    DateTime out;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = int(rest / 3600);
    out.minute = int(rest / 60 % 60);
    out.second = int(rest % 60);
    return out;
}

// Run before every statement on the table, which repeating does not harm. False when no database
// is open.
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
    if (args.size() != 4 || !delayText || !title || !message || !id) {
        Log::Warning("SendNotification takes (delay text, title, message, int32 id)");
        return;
    }
    std::int64_t delay = -1;
    const char* end = delayText->data() + delayText->size();
    auto [ptr, ec] = std::from_chars(delayText->data(), end, delay);
    // The whole text must be a number: "60" passes, while "60s", " 60", "-5" and an empty text do
    // not.
    if (ec != std::errc() || ptr != end || delay < 0) {
        Log::Warning("SendNotification: the delay \"" + *delayText + "\" is not a number of seconds");
        return;
    }
    if (!EnsureTable()) return;
    // The id is the primary key, so sending it again replaces the pending reminder.
    Statement put(SettingsStore::Get().db(),
                  "INSERT OR REPLACE INTO pending_reminders(id, due, delay, title, message) VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!put) return;
    put.Int(1, *id);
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
    Statement drop(SettingsStore::Get().db(), "DELETE FROM pending_reminders WHERE id = ?1");
    if (!drop) return;
    drop.Int(1, *id);
    // Deleting an id that is not pending removes no row and still succeeds.
    drop.Done();
}

// Sorted by id, not by due time; the list is empty when the table cannot be opened.
std::vector<DesktopHostActivity::Reminder> DesktopHostActivity::Pending() {
    std::vector<Reminder> out;
    if (!EnsureTable()) return out;
    Statement rows(SettingsStore::Get().db(),
                   "SELECT id, due, delay, title, message FROM pending_reminders ORDER BY id");
    if (!rows) return out;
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
    for (const Reminder& r : pending)
        out << "Reminder " << r.id << " due " << r.due << ": \"" << r.title << "\" \"" << r.message << "\"\n";
}

}  // namespace lumora
