#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

// SQLite's own handle types (global, so db() is the handle sqlite3.h functions take).
struct sqlite3;
struct sqlite3_stmt;

namespace lumora {

// The persistent key-value store. Reads come from memory; Save() writes every changed key in
// one SQLite transaction. A corrupt or unreadable database is set aside (renamed with a
// ".corrupt-<time>" suffix), a warning is logged and a fresh store starts; when the directory
// cannot be written the store lives in memory only.
class SettingsStore {
public:
    // Opens (or creates) the store at a file path; ":memory:" keeps it in memory.
    static void Open(const std::string& path);
    static void Close();  // saves pending changes
    static SettingsStore& Get();  // opens an in-memory store when none is open

    bool HasKey(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Flushes changed keys in one transaction; false (and a warning) when the disk refused.
    bool Save();

    bool persistent() const;  // false when running in memory
    const std::string& path() const;
    // The open database handle for other tables of the game's database (outbox, profile).
    struct sqlite3* db() const;
    // Runs fixed SQL (schema set-up of the game's other tables); never pass outside input here,
    // bind it through a prepared statement on db() instead. False (and a warning) on failure.
    bool Exec(const std::string& sql);

    ~SettingsStore();

private:
    SettingsStore() = default;
    struct Value {
        bool isInt = true;
        int i = 0;
        std::string s;
    };
    std::map<std::string, Value> values_;
    std::set<std::string> dirty_;
    std::set<std::string> deleted_;
    struct sqlite3* db_ = nullptr;
    std::string path_;
    bool persistent_ = false;
    struct sqlite3_stmt* upsert_ = nullptr;
    struct sqlite3_stmt* remove_ = nullptr;

    // Opens the file, sets durability, creates the table and loads it; an SQLite result code.
    int OpenFile(const std::string& path);
    int LoadValues();
    void OpenMemory();
    void CloseDb();
    friend std::unique_ptr<SettingsStore> MakeStore();
};

}  // namespace lumora
