#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/EngineContext.h"
#include "platform/Log.h"
#include "platform/storage/DataDirLock.h"

namespace lumora {

namespace {

constexpr int kTypeInt = 0;
constexpr int kTypeText = 1;
// Only the start waits for another program's lock, and briefly: no frame has been drawn yet.
constexpr int kStartBusyMs = 500;
constexpr double kRetrySeconds = 1;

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
const char* kSelectRows = "SELECT key, type, int_value, text_value FROM settings";
// The same rows reached through the key index, which lives in other pages of the file.
const char* kSelectByIndex =
    "SELECT key, type, int_value, text_value FROM settings INDEXED BY sqlite_autoindex_settings_1 ORDER BY key";

using Values = std::map<std::string, SettingsStore::Value>;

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

std::string ColumnText(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, i))) : "";
}

// One row as a value; a row of the wrong shape is kept as Bad so the game can say what it found.
SettingsStore::Value RowValue(sqlite3_stmt* st) {
    SettingsStore::Value v;
    const bool typeIsInt = sqlite3_column_type(st, 1) == SQLITE_INTEGER;
    const sqlite3_int64 type = sqlite3_column_int64(st, 1);
    if (typeIsInt && type == kTypeInt && sqlite3_column_type(st, 2) == SQLITE_INTEGER) {
        v.i = sqlite3_column_int64(st, 2);
    } else if (typeIsInt && type == kTypeText && sqlite3_column_type(st, 3) != SQLITE_BLOB) {
        v.kind = SettingsStore::Kind::Text;
        v.s = ColumnText(st, 3);
    } else {
        v.kind = SettingsStore::Kind::Bad;
        v.s = ColumnText(st, typeIsInt && type == kTypeText ? 3 : 2);
    }
    return v;
}

// Reads every row it can reach; SQLITE_OK when the whole table was read.
int ReadRows(sqlite3* db, const char* sql, Values& out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
        out.emplace(ColumnText(st, 0), RowValue(st));
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A path as an SQLite URI: the characters a URI gives meaning to are escaped.
std::string FileUri(const std::string& path) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            uri += buf;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// Reads a file that cannot be written: first as a normal reader, then (when even the shared
// memory index cannot be made, as on a full or read-only disk) as an unchanging file.
bool ReadOnlyLoad(const std::string& path, Values& out, bool& partial) {
    partial = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        const std::string name = attempt == 0 ? path : FileUri(path) + "?immutable=1";
        const int flags = SQLITE_OPEN_READONLY | (attempt == 0 ? 0 : SQLITE_OPEN_URI);
        int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kStartBusyMs);
            Values rows;
            rc = ReadRows(db, kSelectRows, rows);
            if (rc == SQLITE_OK || !rows.empty()) {
                out = std::move(rows);
                partial = rc != SQLITE_OK;
                sqlite3_close(db);
                return true;
            }
        }
        sqlite3_close(db);
    }
    return false;
}

// The readable rows of a damaged file, gathered by a plain scan and through the key index.
Values Salvage(const std::string& path) {
    Values rows;
    for (const std::string& name : {path, FileUri(path) + "?immutable=1"}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            ReadRows(db, kSelectRows, rows);
            ReadRows(db, kSelectByIndex, rows);
        }
        sqlite3_close(db);
        if (!rows.empty()) break;
    }
    return rows;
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

// Result codes that mean the file itself is bad. A full disk, a lock, missing rights or an
// I/O error say nothing about the file, which is kept and read.
bool IsBadFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a table of ours with the wrong shape
            return true;
        default:
            return false;
    }
}

SaveProblem Classify(int rc, int systemErrno) {
    if (systemErrno == ENOSPC || systemErrno == EDQUOT) return SaveProblem::DiskFull;
    if (systemErrno == EROFS || systemErrno == EACCES || systemErrno == EPERM) return SaveProblem::ReadOnly;
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return SaveProblem::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return SaveProblem::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return SaveProblem::ReadOnly;
        default:
            return SaveProblem::Failed;
    }
}

const char* ProblemWords(SaveProblem p) {
    switch (p) {
        case SaveProblem::DiskFull:
            return "the disk is full";
        case SaveProblem::Locked:
            return "another program holds a lock on it";
        case SaveProblem::ReadOnly:
            return "it cannot be written";
        case SaveProblem::Failed:
            return "the disk refused the write";
        case SaveProblem::None:
            break;
    }
    return "";
}

bool Step(sqlite3_stmt* st, int& rc) {
    rc = sqlite3_step(st);
    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    sqlite3_reset(st);
    return rc == SQLITE_OK;
}

}  // namespace

std::unique_ptr<SettingsStore> MakeStore() { return std::unique_ptr<SettingsStore>(new SettingsStore()); }

std::int64_t SettingsStore::SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

void SettingsStore::Open(const std::string& path) {
    Close();
    Opened() = MakeStore();
    SettingsStore& s = *Opened();
    s.path_ = path;
    s.OpenMemory();  // the handle for other tables until the file is open
    if (path == ":memory:") return;
    s.fileBacked_ = true;

    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            s.problem_ = SaveProblem::ReadOnly;
            s.problemDetail_ = "the folder " + parent.string() + " cannot be created (" + ec.message() + ")";
            Log::Warning("Settings directory " + parent.string() + " cannot be created (" + ec.message() +
                         "); progress will not be saved");
            return;
        }
    }

    const bool existed = Exists(path);
    if (existed && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0 && !ec)
        Log::Warning("Settings file " + path + " is empty (0 bytes); starting with fresh settings");
    int rc = s.OpenFile(path, true);
    if (rc == SQLITE_OK) {
        sqlite3_close(s.db_);
        s.db_ = s.writeDb_;
        s.RememberIdentity();
        return;
    }
    std::string reason = sqlite3_errstr(rc);
    const int sysErrno = s.writeDb_ ? sqlite3_system_errno(s.writeDb_) : 0;
    s.CloseDb();
    s.values_.clear();

    if (existed && IsBadFile(rc)) {
        Values rescued = Salvage(path);
        std::string aside = SetAside(path);
        if (!aside.empty() && s.OpenFile(path, false) == SQLITE_OK) {
            sqlite3_close(s.db_);
            s.db_ = s.writeDb_;
            s.RememberIdentity();
            s.values_ = std::move(rescued);
            for (const auto& [key, value] : s.values_)
                if (value.kind != Kind::Bad) s.dirty_.insert(key);
            s.Save();
            Log::Warning("Settings file " + path + " could not be read (" + reason + "); kept as " + aside +
                         (s.values_.empty() ? std::string(", starting with fresh settings")
                                            : ", " + std::to_string(s.values_.size()) +
                                                  " readable settings carried over to a fresh file"));
            return;
        }
        s.CloseDb();
        s.values_ = std::move(rescued);
        s.problem_ = SaveProblem::ReadOnly;
        s.problemDetail_ = "the damaged file " + path + " cannot be replaced";
        Log::Warning("Settings file " + path + " is damaged (" + reason + ") and cannot be replaced; " +
                     std::to_string(s.values_.size()) + " readable settings loaded, progress will not be saved");
        return;
    }

    // Locked, read-only, full disk or an I/O error: the file is fine, so play from it and write
    // to it once it lets us.
    s.problem_ = Classify(rc, sysErrno);
    s.problemDetail_ = path + ": " + reason;
    bool partial = false;
    if (existed && ReadOnlyLoad(path, s.values_, partial)) {
        Log::Warning("Settings file " + path + " cannot be written (" + reason + "); progress is loaded" +
                     (partial ? " as far as it could be read" : "") + " but will not be saved until it can be");
    } else {
        Log::Warning("Settings file " + path + " cannot be used (" + reason + "); progress will not be saved");
    }
    s.triedSinceTick_ = true;
}

void SettingsStore::Close() {
    if (!Opened()) return;
    Opened()->Save(Durability::SurvivesPowerCut);
    if (Opened()->unsaved())
        Log::Warning("Settings could not be saved to " + Opened()->path_ + ": " + ProblemWords(Opened()->problem_) +
                     "; " + std::to_string(Opened()->dirty_.size() + Opened()->deleted_.size()) + " changes are lost");
    Opened().reset();
}

SettingsStore& SettingsStore::Get() {
    if (!Opened()) Open(":memory:");
    return *Opened();
}

int SettingsStore::OpenFile(const std::string& path, bool load) {
    if (writeDb_) {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(remove_);
        upsert_ = remove_ = nullptr;
        if (writeDb_ != db_) sqlite3_close(writeDb_);
        writeDb_ = nullptr;
    }
    int rc = sqlite3_open_v2(path.c_str(), &writeDb_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_extended_result_codes(writeDb_, 1);
    // A write-protected file opens for reading only; it is read through the read-only path.
    if (sqlite3_db_readonly(writeDb_, "main") == 1) return SQLITE_READONLY;
    // Saving never waits for a lock: a refused save stays pending and is tried again later.
    sqlite3_busy_timeout(writeDb_, load ? kStartBusyMs : 0);
    if (load) {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(writeDb_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(check);
        const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        bool ok = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
        sqlite3_finalize(check);
        if (!ok) return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
    }

    // Checked before anything is written, so a bad file is set aside exactly as it was found.
    // WAL: a save cut short is rolled back on the next open instead of leaving half a file. Its
    // commits are in the system's hands at once, so they survive a kill; the ones that must also
    // survive a power cut flush the log (Save with SurvivesPowerCut).
    char* mode = nullptr;
    rc = sqlite3_exec(
        writeDb_, "PRAGMA journal_mode=WAL",
        [](void* out, int, char** row, char**) {
            *static_cast<char**>(out) = sqlite3_mprintf("%s", row[0] ? row[0] : "");
            return 0;
        },
        &mode, nullptr);
    // A disk that cannot hold the write-ahead index answers with the old mode instead of an error.
    // An SQLite built without WAL keeps its rollback journal: the browser build's, whose file
    // lives in memory and is copied whole to the browser's storage after each commit.
    const bool wal = mode && std::string(mode) == "wal";
    sqlite3_free(mode);
    static const bool walBuiltIn = sqlite3_compileoption_used("OMIT_WAL") == 0;
    if (rc == SQLITE_OK && !wal && walBuiltIn) rc = SQLITE_CANTOPEN;
    wal_ = wal;
    // A rollback journal is only safe with a full sync on every commit.
    if (rc == SQLITE_OK) rc = SetFlushOnCommit(!wal_);
    if (rc != SQLITE_OK) return rc;

    rc = sqlite3_exec(writeDb_, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (load) {
        values_.clear();
        rc = ReadRows(writeDb_, kSelectRows, values_);
        if (rc != SQLITE_OK) return rc;
    }
    rc = sqlite3_prepare_v2(writeDb_,
                            "INSERT OR REPLACE INTO settings(key, type, int_value, text_value) VALUES(?1, ?2, ?3, ?4)",
                            -1, &upsert_, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(writeDb_, "DELETE FROM settings WHERE key = ?1", -1, &remove_, nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_busy_timeout(writeDb_, 0);
    return SQLITE_OK;
}

int SettingsStore::SetFlushOnCommit(bool flush) {
    return sqlite3_exec(writeDb_, flush ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL", nullptr, nullptr,
                        nullptr);
}

int SettingsStore::FlushLog() {
    // A checkpoint flushes the log before it copies it into the database.
    return sqlite3_exec(writeDb_, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
}

void SettingsStore::OpenMemory() {
    // An in-memory database still gives the game's other tables a working handle.
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
        Log::Warning("In-memory settings database could not be created; values last for this run only");
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

void SettingsStore::CloseDb() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (writeDb_ && writeDb_ != db_) sqlite3_close(writeDb_);
    writeDb_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    OpenMemory();
}

bool SettingsStore::Reconnect() {
    if (!fileBacked_ || writeDb_) return writeDb_ != nullptr;
    const int rc = OpenFile(path_, false);
    if (rc == SQLITE_OK) {
        RememberIdentity();
        return true;
    }
    Refused(rc, writeDb_, "opened");
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (writeDb_ != db_) sqlite3_close(writeDb_);
    writeDb_ = nullptr;
    return false;
}

void SettingsStore::Refused(int rc, sqlite3* db, const std::string& doing) {
    const SaveProblem p = Classify(rc, db ? sqlite3_system_errno(db) : 0);
    const std::string detail = path_ + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // Said once per kind of trouble, not on every retry.
    if (p != problem_)
        Log::Warning("Settings could not be " + doing + " (" + detail + "): " + ProblemWords(p) +
                     "; the changes are kept and saving is tried again");
    problem_ = p;
    problemDetail_ = detail;
}

SettingsStore::~SettingsStore() {
    Save(Durability::SurvivesPowerCut);
    CloseDb();
    sqlite3_close(db_);
    db_ = nullptr;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

SettingsStore::Kind SettingsStore::KindOf(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? Kind::Missing : it->second.kind;
}

std::string SettingsStore::RawText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    return it->second.kind == Kind::Int ? std::to_string(it->second.i) : it->second.s;
}

std::int64_t SettingsStore::GetInt(const std::string& key, std::int64_t defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Int ? it->second.i : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == Kind::Text ? it->second.s : defaultValue;
}

void SettingsStore::SetInt(const std::string& key, std::int64_t value) {
    Value& v = values_[key];
    v.kind = Kind::Int;
    v.i = value;
    v.s.clear();
    dirty_.insert(key);
    deleted_.erase(key);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Value& v = values_[key];
    v.kind = Kind::Text;
    v.i = 0;
    v.s = value;
    dirty_.insert(key);
    deleted_.erase(key);
}

std::int64_t SettingsStore::Increment(const std::string& key) {
    const std::int64_t next = SaturatingAdd(GetInt(key), 1);
    SetInt(key, next);
    return next;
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

SettingsStore::Batch::Batch(Durability durability) : durability_(durability) { ++Get().batchDepth_; }

SettingsStore::Batch::~Batch() {
    if (!Opened()) return;
    SettingsStore& s = *Opened();
    if (durability_ == Durability::SurvivesPowerCut && s.fileBacked_) {
        s.flushOwed_ = true;
        s.batchWanted_ = true;
    }
    if (--s.batchDepth_ > 0 || !s.batchWanted_) return;
    s.batchWanted_ = false;
    s.Save();
}

bool SettingsStore::Save(Durability durability) {
    if (durability == Durability::SurvivesPowerCut && fileBacked_) flushOwed_ = true;
    if (batchDepth_ > 0) {
        batchWanted_ = true;
        return true;
    }
    if (dirty_.empty() && deleted_.empty() && !flushOwed_) return true;
    if (!fileBacked_) {
        dirty_.clear();
        deleted_.clear();
        return true;
    }
    triedSinceTick_ = true;
    if (!writeDb_ && !Reconnect()) return false;
    if (!FileStillOurs() && !RecreateFile()) return false;
    const bool flush = flushOwed_ && wal_;
    if (flush) SetFlushOnCommit(true);
    int rc = sqlite3_exec(writeDb_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = deleted_.begin(); rc == SQLITE_OK && it != deleted_.end(); ++it) {
        sqlite3_bind_text(remove_, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_STATIC);
        Step(remove_, rc);
    }
    for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
        const Value& v = values_.at(*it);
        const bool isInt = v.kind == Kind::Int;
        sqlite3_bind_text(upsert_, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, isInt ? kTypeInt : kTypeText);
        if (isInt) {
            sqlite3_bind_int64(upsert_, 3, v.i);
            sqlite3_bind_null(upsert_, 4);
        } else {
            sqlite3_bind_null(upsert_, 3);
            sqlite3_bind_text(upsert_, 4, v.s.c_str(), static_cast<int>(v.s.size()), SQLITE_STATIC);
        }
        Step(upsert_, rc);
    }
    sqlite3_clear_bindings(upsert_);
    sqlite3_clear_bindings(remove_);
    // With nothing changed the commit writes nothing, and the flush goes to the log instead.
    const bool empty = dirty_.empty() && deleted_.empty();
    if (rc == SQLITE_OK) rc = sqlite3_exec(writeDb_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && flush && empty) rc = FlushLog();
    if (flush) SetFlushOnCommit(false);
    if (rc != SQLITE_OK) {
        Refused(rc, writeDb_, "saved");
        if (!sqlite3_get_autocommit(writeDb_)) sqlite3_exec(writeDb_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;  // the changes stay pending
    }
    if (problem_ != SaveProblem::None) Log::Message("Settings are saved again to " + path_);
    problem_ = SaveProblem::None;
    problemDetail_.clear();
    dirty_.clear();
    deleted_.clear();
    flushOwed_ = false;
    return true;
}

void SettingsStore::Tick(double now) {
    if (triedSinceTick_) {
        triedSinceTick_ = false;
        lastAttempt_ = now;
        return;
    }
    if (!unsaved() || now - lastAttempt_ < kRetrySeconds) return;
    Save();
    triedSinceTick_ = false;
    lastAttempt_ = now;
}

void SettingsStore::RememberIdentity() {
    struct stat st {};
    haveIdentity_ = ::stat(path_.c_str(), &st) == 0;
    fileDevice_ = st.st_dev;
    fileInode_ = st.st_ino;
}

bool SettingsStore::FileStillOurs() const {
    if (!haveIdentity_) return true;
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && st.st_dev == fileDevice_ && st.st_ino == fileInode_;
}

bool SettingsStore::RecreateFile() {
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    std::error_code ec;
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // Another game's file put in our folder's place is kept beside ours, not written over.
    std::string aside;
    if (Exists(path_)) {
        aside = path_ + ".replaced-" + FileStamp();
        std::filesystem::rename(path_, aside, ec);
        if (ec) aside.clear();
    }
    if (Exists(path_)) {
        Refused(SQLITE_CANTOPEN, nullptr, "saved");
        problemDetail_ = path_ + ": another file is in its place and cannot be moved aside";
        return false;
    }
    // The old connection still reads the deleted file: everything in it (other tables too)
    // is copied to the new one.
    sqlite3* fresh = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &fresh, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* copy = sqlite3_backup_init(fresh, "main", writeDb_, "main");
        rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(fresh);
        if (copy) sqlite3_backup_finish(copy);
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    if (rc != SQLITE_OK) {
        Refused(rc, fresh, "saved");
        sqlite3_close(fresh);
        std::filesystem::remove(path_, ec);
        return false;
    }
    sqlite3_close(fresh);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_ == writeDb_) db_ = nullptr;
    sqlite3_close(writeDb_);
    writeDb_ = nullptr;
    rc = OpenFile(path_, false);
    if (rc != SQLITE_OK) {
        Refused(rc, writeDb_, "saved");
        if (writeDb_) sqlite3_close(writeDb_);
        writeDb_ = nullptr;
        if (!db_) OpenMemory();
        return false;
    }
    if (!db_) db_ = writeDb_;
    RememberIdentity();
    // The lock file went with the folder: hold one in the new folder too.
    if (DataDirLock::held() && std::filesystem::path(DataDirLock::dir()) == parent &&
        !std::filesystem::exists(parent / "lumora.lock", ec)) {
        std::string why;
        if (!DataDirLock::Acquire(parent.string(), &why)) Log::Warning("The data folder is not locked again: " + why);
    }
    // What the copy holds is what was on the disk; the run's values go in whole on top.
    for (const auto& [key, value] : values_)
        if (value.kind != Kind::Bad) dirty_.insert(key);
    ++recreations_;
    recreationNote_ = aside.empty() ? "The save folder " + parent.string() +
                                          " was deleted while playing; it was made again and progress saved there"
                                    : "The save file " + path_ + " was replaced while playing; progress was saved " +
                                          "again there (the other file is kept as " + aside + ")";
    Log::Warning(recreationNote_);
    return true;
}

bool SettingsStore::persistent() const { return writeDb_ != nullptr; }

bool SettingsStore::unsaved() const { return fileBacked_ && (!dirty_.empty() || !deleted_.empty()); }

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
