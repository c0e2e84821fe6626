#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "platform/EngineContext.h"
#include "platform/Log.h"

namespace lumora {

namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeText = 1;

// The open store of the current context; freeing the context saves and closes it.
std::unique_ptr<SettingsStore>& Opened() {
    return EngineContext::Current().Get<std::unique_ptr<SettingsStore>>(EngineContext::Part::Settings);
}

const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT)";

std::string FileStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// Moves a bad database (and its journal files) aside so the player's old data is kept for a
// look later while the game starts fresh. Returns the new name, or "" when it could not move.
std::string SetAside(const std::string& path) {
    std::string base = path + ".corrupt-" + FileStamp();
    std::string aside = base;
    for (int n = 2; Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) return "";
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string side = path + suffix;
        if (Exists(side)) std::filesystem::rename(side, aside + suffix, ec);
    }
    return aside;
}

// Result codes that mean the file itself is bad, as opposed to a locked or unwritable place.
bool IsBadFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table of ours with the wrong shape
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_IOERR:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::unique_ptr<SettingsStore> MakeStore() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

void SettingsStore::Open(const std::string& path) {
    Close();
    Opened() = MakeStore();
    SettingsStore& s = *Opened();
    s.path_ = path;
    if (path == ":memory:") {
        s.OpenMemory();
        return;
    }

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            Log::Warning("Settings directory " + parent.string() + " cannot be created (" + ec.message() +
                         "); settings are kept in memory only");
            s.OpenMemory();
            return;
        }
    }

    bool existed = Exists(path);
    int rc = s.OpenFile(path);
    if (rc == SQLITE_OK) return;
    std::string reason = sqlite3_errstr(rc);

    if ((rc & 0xff) == SQLITE_READONLY && existed) {
        // Keep what the file holds for this run; nothing can be written back to it.
        s.CloseDb();
        s.values_.clear();
        sqlite3* ro = nullptr;
        if (sqlite3_open_v2(path.c_str(), &ro, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            s.db_ = ro;
            s.LoadValues();
            sqlite3_close(s.db_);
            s.db_ = nullptr;
        }
        std::map<std::string, Value> kept = std::move(s.values_);
        s.OpenMemory();
        s.values_ = std::move(kept);
        Log::Warning("Settings file " + path + " is read-only; changes are kept in memory only");
        return;
    }

    if (existed && IsBadFile(rc)) {
        s.CloseDb();
        s.values_.clear();
        std::string aside = SetAside(path);
        if (!aside.empty()) {
            Log::Warning("Settings file " + path + " could not be read (" + reason + "); kept as " + aside +
                         ", starting with fresh settings");
            rc = s.OpenFile(path);
            if (rc == SQLITE_OK) return;
            reason = sqlite3_errstr(rc);
        }
    }

    s.CloseDb();
    s.values_.clear();
    Log::Warning("Settings file " + path + " cannot be used (" + reason + "); settings are kept in memory only");
    s.OpenMemory();
}

void SettingsStore::Close() {
    if (!Opened()) return;
    Opened()->Save();
    Opened().reset();
}

SettingsStore& SettingsStore::Get() {
    if (!Opened()) Open(":memory:");
    return *Opened();
}

int SettingsStore::OpenFile(const std::string& path) {
    CloseDb();
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    bool ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
    sqlite3_finalize(check);
    if (!ok) return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;

    // Checked before anything is written, so a bad file is set aside exactly as it was found.
    // WAL with a full sync on every commit: a committed save survives a kill or power cut, and a
    // save cut short is rolled back on the next open instead of leaving half a file.
    rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;

    rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = LoadValues();
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, type, int_value, text_value) VALUES(?1, ?2, ?3, ?4)",
                            -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &remove_, nullptr);
    if (rc != SQLITE_OK) return rc;
    persistent_ = true;
    return SQLITE_OK;
}

int SettingsStore::LoadValues() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, int_value, text_value FROM settings", -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(st, 0);
        if (!key) continue;
        Value v;
        int type = sqlite3_column_int(st, 1);
        if (type == kTypeInt) {
            v.i = sqlite3_column_int(st, 2);
        } else if (type == kTypeText) {
            v.isInt = false;
            const unsigned char* text = sqlite3_column_text(st, 3);
            v.s = text ? reinterpret_cast<const char*>(text) : "";
        } else {
            continue;
        }
        values_[reinterpret_cast<const char*>(key)] = std::move(v);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void SettingsStore::OpenMemory() {
    CloseDb();
    persistent_ = false;
    // An in-memory database still gives the game's other tables a working handle.
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK ||
        sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, type, int_value, text_value) VALUES(?1, ?2, ?3, ?4)",
                           -1, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
        Log::Warning("In-memory settings database could not be created; values last for this run only");
        CloseDb();
    }
}

void SettingsStore::CloseDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    persistent_ = false;
}

SettingsStore::~SettingsStore() {
    Save();
    CloseDb();
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isInt ? it->second.i : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.s : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Value& v = values_[key];
    v.isInt = true;
    v.i = value;
    v.s.clear();
    dirty_.insert(key);
    deleted_.erase(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Value& v = values_[key];
    v.isInt = false;
    v.i = 0;
    v.s = value;
    dirty_.insert(key);
    deleted_.erase(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    dirty_.erase(key);
    deleted_.insert(key);
}

void SettingsStore::DeleteAll() {
    // values_ mirrors the table, so deleting its keys empties the table.
    for (auto& [key, value] : values_) deleted_.insert(key);
    values_.clear();
    dirty_.clear();
}

bool SettingsStore::Save() {
    if (dirty_.empty() && deleted_.empty()) return true;
    if (!db_) {
        dirty_.clear();
        deleted_.clear();
        return true;
    }
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = deleted_.begin(); rc == SQLITE_OK && it != deleted_.end(); ++it) {
        sqlite3_bind_text(remove_, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_STATIC);
        rc = sqlite3_step(remove_);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        sqlite3_reset(remove_);
    }
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        const Value& v = values_.at(*it);
        sqlite3_bind_text(upsert_, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, v.isInt ? kTypeInt : kTypeText);
        if (v.isInt) {
            sqlite3_bind_int(upsert_, 3, v.i);
            sqlite3_bind_null(upsert_, 4);
        } else {
            sqlite3_bind_null(upsert_, 3);
            sqlite3_bind_text(upsert_, 4, v.s.c_str(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        }
        rc = sqlite3_step(upsert_);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        sqlite3_reset(upsert_);
    }
    sqlite3_clear_bindings(upsert_);
    sqlite3_clear_bindings(remove_);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The changes stay pending, so a later save can still write them.
        Log::Warning("Settings could not be saved to " + path_ + ": " + reason);
        return false;
    }
    dirty_.clear();
    deleted_.clear();
    return true;
}

bool SettingsStore::persistent() const { return persistent_; }

const std::string& SettingsStore::path() const { return path_; }

sqlite3* SettingsStore::db() const { return db_; }

bool SettingsStore::Exec(const std::string& sql) {
    if (!db_) return false;
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc == SQLITE_OK) return true;
    Log::Warning(std::string("Settings database statement failed: ") + (error ? error : sqlite3_errstr(rc)));
    sqlite3_free(error);
    return false;
}

}  // namespace lumora
