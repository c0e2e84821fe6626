#include "platform/web/WebStorage.h"

#include <emscripten.h>
#include <sqlite3.h>

namespace lumora {

namespace {

bool gChanged = false;

// The hook runs inside the commit, before it is on disk: only note it here.
int OnCommit(void*) {
    gChanged = true;
    return 0;  // let the commit go ahead
}

EM_JS(void, StartWriteBack, (), { lumoraWriteBack(); });

}  // namespace

void WebStorage::Watch(sqlite3* db) {
    if (db) sqlite3_commit_hook(db, OnCommit, nullptr);
}

void WebStorage::WriteBackIfChanged() {
    if (gChanged) WriteBack();
}

void WebStorage::WriteBack() {
    gChanged = false;
    StartWriteBack();
}

bool WebStorage::changed() { return gChanged; }

}  // namespace lumora
