/*
 * Keeps analytics events in two tables of the settings database, one row per event and one row per
 * value, tied together by the event's row id. Append writes both parts inside a transaction,
 * ReadAll joins them back into events, and Print writes that list as escaped text. Append and
 * ReadAll create the tables first, so no set-up call is needed and reading a fresh database gives
 * an empty list.
 */
#include "app/desktop/AnalyticsOutbox.h"

#include <sqlite3.h>

#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/PrintableText.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SqlStatement.h"

namespace lumora {

bool AnalyticsOutbox::EnsureTables() {
    SettingsStore& store = SettingsStore::Get();
    if (!store.db()) return false;
    return store.Exec(
        "CREATE TABLE IF NOT EXISTS analytics_outbox("
        " id INTEGER PRIMARY KEY AUTOINCREMENT, service TEXT NOT NULL, name TEXT NOT NULL,"
        " time TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS analytics_outbox_values("
        " event INTEGER NOT NULL, position INTEGER NOT NULL, name TEXT NOT NULL,"
        " type TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(event, position));");
}

bool AnalyticsOutbox::Append(const std::string& service, const std::string& name, const std::vector<Value>& values) {
    if (!EnsureTables()) return false;
    sqlite3* db = SettingsStore::Get().db();
    // Join a transaction already open rather than nest one.
    const bool own = sqlite3_get_autocommit(db) != 0;
    // IMMEDIATE takes the write lock now, so a database locked by another writer is reported here,
    // before any row is inserted.
    if (own && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Warning(std::string("Analytics outbox: ") + sqlite3_errmsg(db));
        return false;
    }
    // Stays false until the event row is in. The block below ends the lifetime of both statements
    // before the transaction is closed.
    bool ok = false;
    {
        SqlStatement event("Analytics outbox", db, "INSERT INTO analytics_outbox(service, name, time) VALUES(?1, ?2, ?3)");
        if (event) {
            event.Text(1, service);
            event.Text(2, name);
            event.Text(3, DateTime::Now().ToText());
            ok = sqlite3_step(event.get()) == SQLITE_DONE;
        }
        // Read before the loop, because each value row inserted there changes the last row id.
        const std::int64_t id = sqlite3_last_insert_rowid(db);
        SqlStatement value("Analytics outbox", db,
                           "INSERT INTO analytics_outbox_values(event, position, name, type, value)"
                           " VALUES(?1, ?2, ?3, ?4, ?5)");
        ok = ok && value;
        for (size_t i = 0; ok && i < values.size(); ++i) {
            // A statement that has run must be reset before it can be bound again. The position
            // keeps the caller's order for ReadAll.
            sqlite3_reset(value.get());
            value.Int(1, id);
            value.Int(2, std::int64_t(i));
            value.Text(3, values[i].name);
            value.Text(4, values[i].type);
            value.Text(5, values[i].value);
            ok = sqlite3_step(value.get()) == SQLITE_DONE;
        }
    }
    // The message is read before ROLLBACK, which would replace it.
    if (!ok) Log::Warning(std::string("Analytics outbox: ") + sqlite3_errmsg(db));
    // In a transaction opened by the caller neither command runs: the caller decides how it ends.
    if (own) sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

std::vector<AnalyticsOutbox::Event> AnalyticsOutbox::ReadAll() {
    std::vector<Event> events;
    if (!EnsureTables()) return events;
    sqlite3* db = SettingsStore::Get().db();
    // The LEFT JOIN keeps an event that has no values, as a single row whose value columns are
    // NULL.
    SqlStatement rows("Analytics outbox", db,
                      "SELECT e.id, e.service, e.name, e.time, v.name, v.type, v.value"
                      " FROM analytics_outbox e LEFT JOIN analytics_outbox_values v ON v.event = e.id"
                      " ORDER BY e.id, v.position");
    if (!rows) return events;
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        const std::int64_t id = sqlite3_column_int64(rows.get(), 0);
        // The sort puts the rows of one event next to each other, so a changed id starts a new
        // event: event 7 with two values arrives as two rows and becomes one Event.
        if (events.empty() || events.back().id != id)
            events.push_back({id, rows.Column(1), rows.Column(2), rows.Column(3), {}});
        if (sqlite3_column_type(rows.get(), 4) != SQLITE_NULL)
            events.back().values.push_back({rows.Column(4), rows.Column(5), rows.Column(6)});
    }
    return events;
}

void AnalyticsOutbox::Print(std::ostream& out) {
    const std::vector<Event> events = ReadAll();
    if (events.empty()) {
        out << "The analytics outbox is empty.\n";
        return;
    }
    for (const Event& e : events) {
        // Everything stored is shown escaped: a name must not be able to drive the terminal.
        const auto p = [](const std::string& s) { return PrintableText::Of(s); };
        out << '#' << e.id << ' ' << p(e.time) << ' ' << p(e.service) << ' ' << p(e.name);
        for (const Value& v : e.values) {
            out << ' ' << p(v.name) << ':' << p(v.type) << '=';
            if (v.type == "string")
                out << '"' << p(v.value) << '"';
            else
                out << p(v.value);
        }
        out << '\n';
    }
}

}  // namespace lumora
