#pragma once

struct sqlite3;

namespace lumora {

// The saved progress in the browser. The data folder is kept in IndexedDB (WebStorage.js mounts
// and reads it before main runs). Every commit to a watched database marks the folder changed;
// the frame loop writes it back right after the frame, so a save is in the browser's storage
// before the player can close the page on it.
class WebStorage {
public:
    static constexpr const char* kDataDir = "/lumora";

    // Marks the folder changed whenever this database commits.
    static void Watch(sqlite3* db);
    // Starts writing the folder back when it changed since the last write.
    static void WriteBackIfChanged();
    // Starts writing it back whatever changed (the page is going away).
    static void WriteBack();
    static bool changed();
};

}  // namespace lumora
