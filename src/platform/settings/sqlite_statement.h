// Thin RAII over SQLite: a failed call throws SqliteError, so opening and committing read as
// straight-line code and the callers decide in one place what a failure means.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tf {

class SqliteError : public std::runtime_error {
  public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // The primary result code (SQLITE_CORRUPT, SQLITE_FULL, ...).
    int code() const { return code_ & 0xff; }

  private:
    int code_;
};

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;

// Throws SqliteError with the connection's message when rc is not SQLITE_OK.
void CheckSqlite(sqlite3* db, int rc);

// A prepared statement, compiled once and reused; text and keys are always bound, never
// spliced into the SQL.
class SqliteStatement {
  public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    ~SqliteStatement() { sqlite3_finalize(stmt_); }

    // The text must stay alive until the statement is reset.
    void BindText(int index, std::string_view text);
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    // True while there is a row to read; false once done (the statement is then reset).
    bool Step();
    // Steps to the end, ignoring any rows.
    void Run();

    int ColumnType(int column) const { return sqlite3_column_type(stmt_, column); }
    std::string_view ColumnText(int column) const;
    int64_t ColumnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
    double ColumnDouble(int column) const { return sqlite3_column_double(stmt_, column); }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace tf
