#include "platform/web/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace lumora {

namespace {

std::vector<std::string> gWatched;  // database files, by the index their hook was given
std::vector<std::string> gChanged;

void Mark(const std::string& path) {
    if (std::find(gChanged.begin(), gChanged.end(), path) == gChanged.end()) gChanged.push_back(path);
}

// The hook runs inside the commit, before it is in the file: only note it here.
int OnCommit(void* index) {
    const std::string& file = gWatched[reinterpret_cast<std::size_t>(index)];
    Mark(file);
    // Gone after the commit; a copy left over in the browser would roll the next start back.
    Mark(file + "-journal");
    return 0;  // let the commit go ahead
}

EM_JS(void, StartWriteBack, (const char* paths), { lumoraWriteBack(UTF8ToString(paths).split('\n')); });
EM_JS(int, WriteInFlight, (), { return lumoraWriteInFlight() ? 1 : 0; });
EM_JS(void, AskBrowserToKeep, (), { lumoraAskToKeep(); });
EM_JS(int, BrowserKeeping, (), {
    return ['not-asked', 'asking', 'granted', 'not-granted'].indexOf(lumoraStorage.keeping);
});

}  // namespace

void WebStorage::Watch(sqlite3* db) {
    if (!db) return;
    const char* file = sqlite3_db_filename(db, "main");
    if (!file || !*file) return;  // in memory: nothing to keep
    gWatched.emplace_back(file);
    sqlite3_commit_hook(db, OnCommit, reinterpret_cast<void*>(gWatched.size() - 1));
}

void WebStorage::Keep(const std::string& path) { Mark(path); }

void WebStorage::WriteBackIfChanged() {
    if (gChanged.empty()) return;
    std::string paths;
    for (const std::string& path : gChanged) {
        if (!paths.empty()) paths += '\n';
        paths += path;
    }
    gChanged.clear();
    StartWriteBack(paths.c_str());
}

bool WebStorage::changed() { return !gChanged.empty(); }

bool WebStorage::inFlight() { return !gChanged.empty() || WriteInFlight() != 0; }

void WebStorage::AskToKeep() { AskBrowserToKeep(); }

SaveKeeping WebStorage::keeping() {
    switch (BrowserKeeping()) {
        case 1: return SaveKeeping::Asking;
        case 2: return SaveKeeping::Granted;
        case 3: return SaveKeeping::NotGranted;
        default: return SaveKeeping::NotAsked;
    }
}

}  // namespace lumora
