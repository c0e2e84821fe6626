#pragma once
#include <string>

#include "platform/Backend.h"

struct sqlite3;

namespace lumora {

// The saved progress in the browser. The data folder is kept in IndexedDB (WebStorage.js mounts
// and reads it before main runs). Every commit to a watched database marks its file changed;
// the frame loop hands the changed files over right after the frame, and only they are
// written, so a save is in the browser's storage a moment after its frame and nothing is left
// to write when the page closes.
class WebStorage {
public:
    static constexpr const char* kDataDir = "/lumora";

    // Marks the database's file changed whenever it commits.
    static void Watch(sqlite3* db);
    // Marks a file of the data folder changed (written, or removed) outside a watched database.
    static void Keep(const std::string& path);
    // Starts writing the changed files back, if any.
    static void WriteBackIfChanged();
    static bool changed();
    // A commit not yet written back, or its write not yet complete.
    static bool inFlight();

    static void AskToKeep();
    static SaveKeeping keeping();
};

}  // namespace lumora
