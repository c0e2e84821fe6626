#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// SQLite's own handle types (global, so db() is the handle sqlite3.h functions take).
struct sqlite3;
struct sqlite3_stmt;

namespace lumora {

// Why changes are not reaching the disk (None while every save succeeds).
enum class SaveProblem { None, DiskFull, Locked, ReadOnly, Failed };

// The persistent key-value store. Reads come from memory; Save() writes every changed key in
// one SQLite transaction and never waits for a lock: a save the disk refused stays pending and
// is tried again by later saves and by Tick(). Only a file that is not a database or is corrupt
// is set aside (renamed with a ".corrupt-<time>" suffix, its readable rows carried over); a file
// that is locked, read-only or on a full disk is loaded and played from, and written once it
// can be. When no file can be used at all the store lives in memory only.
class SettingsStore {
public:
    // What a stored value is: a well-formed integer or text, or a row of the wrong shape
    // (an integer row holding text, an unknown type) that reads as the default.
    enum class Kind { Missing, Int, Text, Bad };

    // Opens (or creates) the store at a file path; ":memory:" keeps it in memory.
    static void Open(const std::string& path);
    static void Close();  // saves pending changes; a warning when some could not be written
    static SettingsStore& Get();  // opens an in-memory store when none is open

    bool HasKey(const std::string& key) const;
    std::vector<std::string> Keys() const;  // every stored key, in byte order
    Kind KindOf(const std::string& key) const;
    // The stored value as text whatever its kind (for messages about bad values).
    std::string RawText(const std::string& key) const;
    std::int64_t GetInt(const std::string& key, std::int64_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, std::int64_t value);
    void SetString(const std::string& key, const std::string& value);
    // Adds one to an integer key (missing or bad reads as 0), stopping at the largest value.
    std::int64_t Increment(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // How far a commit must reach: every commit survives the game being killed (it is in the
    // system's hands at once); only one made to survive a power cut waits for the disk itself,
    // and takes every commit before it along. That costs a disk flush, so it is kept for the
    // moments that matter (a finished level, quitting), not paid for each value.
    enum class Durability { SurvivesKill, SurvivesPowerCut };

    // Flushes changed keys in one transaction; false (and a warning) when the disk refused,
    // and the changes stay pending. Inside a Batch it only asks for the batch's save.
    bool Save(Durability durability = Durability::SurvivesKill);
    // Retries a pending save about once a second of game time; the main loop calls it every
    // frame with the engine clock's time. A save tried since the last tick counts as tried now.
    void Tick(double now);

    // Groups every Save() of its lifetime into one transaction at its end, so a set of changes
    // that belong together (a finished level) reaches the disk whole or not at all.
    class Batch {
    public:
        explicit Batch(Durability durability = Durability::SurvivesKill);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Durability durability_;
    };

    bool persistent() const;  // false when nothing reaches a file
    // Changes made this run that are not on the disk (always false for ":memory:").
    bool unsaved() const;
    SaveProblem problem() const { return problem_; }
    // How often this run found its file gone or replaced (its folder deleted while playing)
    // and wrote everything again at the file's path; what it did, in the player's words.
    int recreations() const { return recreations_; }
    const std::string& recreationNote() const { return recreationNote_; }
    const std::string& problemDetail() const { return problemDetail_; }
    const std::string& path() const;
    // The open database handle for other tables of the game's database (outbox, profile).
    struct sqlite3* db() const;
    // Runs fixed SQL (schema set-up of the game's other tables); never pass outside input here,
    // bind it through a prepared statement on db() instead. False (and a warning) on failure.
    bool Exec(const std::string& sql);

    static std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b);

    ~SettingsStore();

    struct Value {
        Kind kind = Kind::Int;
        std::int64_t i = 0;
        std::string s;
    };

private:
    SettingsStore() = default;
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    std::set<std::string> deleted_;
    struct sqlite3* db_ = nullptr;       // handed to the game's other tables
    struct sqlite3* writeDb_ = nullptr;  // the file settings are written to (db_, or none)
    std::string path_;
    bool fileBacked_ = false;  // a real path: changes are meant to reach it
    struct sqlite3_stmt* upsert_ = nullptr;
    struct sqlite3_stmt* remove_ = nullptr;
    SaveProblem problem_ = SaveProblem::None;
    std::string problemDetail_;
    int batchDepth_ = 0;
    bool batchWanted_ = false;
    // A commit asked to survive a power cut is owed until one reaches the disk.
    bool flushOwed_ = false;
    bool wal_ = false;  // the file keeps a write-ahead log (its commits can skip the flush)
    double lastAttempt_ = 0;        // game time of the last save tried, as Tick saw it
    bool triedSinceTick_ = false;  // a save was tried since the last Tick
    // The file the store writes to (device and inode), to notice it deleted or replaced.
    bool haveIdentity_ = false;
    unsigned long long fileDevice_ = 0, fileInode_ = 0;
    int recreations_ = 0;
    std::string recreationNote_;

    // Opens the file for writing, sets durability, creates the table and (when asked) loads it;
    // an SQLite result code.
    int OpenFile(const std::string& path, bool load);
    // Whether each commit waits for the disk (a rollback journal always does).
    int SetFlushOnCommit(bool flush);
    // Makes the commits already in the log reach the disk when there is nothing new to commit.
    int FlushLog();
    void OpenMemory();
    void CloseDb();
    bool Reconnect();
    void Refused(int rc, sqlite3* db, const std::string& doing);
    void RememberIdentity();
    bool FileStillOurs() const;
    // The file at our path is gone or another one: writes would vanish with the old one.
    // Makes the folder again, copies the whole database there and marks every value to be
    // written. False when the new file could not be made (the changes stay pending).
    bool RecreateFile();
    friend std::unique_ptr<SettingsStore> MakeStore();
};

}  // namespace lumora
