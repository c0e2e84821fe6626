/*
 * Prepares one SQLite statement, fills its parameters through the binders, and finalizes it on
 * destruction. Done() runs a statement without rows; Column() reads a row the caller has stepped
 * to through get(). A failed prepare leaves stmt_ null, so test the object before use.
 */
#include "platform/storage/SqlStatement.h"

#include <sqlite3.h>

#include "platform/Log.h"

namespace lumora {

SqlStatement::SqlStatement(const char* who, sqlite3* db, const char* sql) : db_(db), who_(who) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        Log::Warning(std::string(who_) + ": " + sqlite3_errmsg(db));
        stmt_ = nullptr;
    }
}

SqlStatement::~SqlStatement() { sqlite3_finalize(stmt_); }

void SqlStatement::Text(int i, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so `s` may be a temporary.
    sqlite3_bind_text(stmt_, i, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
}

void SqlStatement::Int(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }

void SqlStatement::Real(int i, double v) { sqlite3_bind_double(stmt_, i, v); }

std::string SqlStatement::Column(int i) const {
    // The pointer belongs to SQLite and dies with the next step, hence the copy returned.
    const unsigned char* t = sqlite3_column_text(stmt_, i);
    return t ? reinterpret_cast<const char*>(t) : "";
}

bool SqlStatement::Done() {
    if (sqlite3_step(stmt_) == SQLITE_DONE) return true;
    Log::Warning(std::string(who_) + ": " + sqlite3_errmsg(db_));
    return false;
}

}  // namespace lumora
