/*
 * Turns SQLite result codes into SqliteError and wraps one prepared statement. The constructor
 * compiles the SQL, the Bind calls fill its parameters, and Step or Run executes it. Step resets
 * the statement at the end or on failure, so it can be bound and run again.
 */
#include "platform/settings/sqlite_statement.h"

#include <cstring>
#include <utility>

namespace tf {

namespace {
// SQLite's own words, plus the system's when the file system refused.
std::string Describe(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // The low byte of an extended code is its primary code: 1034 & 0xff is 10, SQLITE_IOERR.
    int primary = rc & 0xff;
    int sysErr = db ? sqlite3_system_errno(db) : 0;
    if (sysErr != 0 && (primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR || primary == SQLITE_FULL))
        text += std::string(": ") + std::strerror(sysErr);
    return text;
}
}  // namespace

void CheckSqlite(sqlite3* db, int rc) {
    if (rc != SQLITE_OK) throw SqliteError(rc, Describe(db, rc));
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
    CheckSqlite(db_, sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr));
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // The old statement moves to other, whose destructor finalizes it.
    std::swap(db_, other.db_);
    std::swap(stmt_, other.stmt_);
    return *this;
}

void SqliteStatement::BindText(int index, std::string_view text) {
    CheckSqlite(db_, sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteStatement::BindInt(int index, int64_t value) {
    CheckSqlite(db_, sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::BindDouble(int index, double value) {
    CheckSqlite(db_, sqlite3_bind_double(stmt_, index, value));
}

bool SqliteStatement::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt_);
        return false;
    }
    // The message is built before the reset, because it describes the connection's latest call.
    SqliteError error(rc, Describe(db_, rc));
    sqlite3_reset(stmt_);
    throw error;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

std::string_view SqliteStatement::ColumnText(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The text is fetched first, so the byte count is that of its UTF-8 form; NULL gives an empty
    // view.
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

}  // namespace tf
