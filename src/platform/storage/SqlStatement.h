#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace lumora {

// Owns a prepared statement for the length of one call; every value goes in bound. Failures
// are logged under `who` (the table's owner), never thrown: the game plays on without them.
class SqlStatement {
public:
    SqlStatement(const char* who, sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    void Text(int i, const std::string& s);
    void Int(int i, std::int64_t v);
    void Real(int i, double v);
    // The text of column i of the current row ("" for NULL).
    std::string Column(int i) const;
    // Runs a statement that returns no rows; false (logged) when it failed.
    bool Done();

private:
    sqlite3* db_;
    const char* who_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace lumora
