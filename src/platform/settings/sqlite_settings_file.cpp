#include "platform/settings/sqlite_settings_file.h"

#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/settings/move_aside.h"

namespace tf {

namespace {

// WITHOUT ROWID: the key is the only index, so an upsert touches one b-tree.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";
constexpr const char* kExpectedColumns = "key, type, value";
// Rows go through the upsert this many at a time: running a statement costs far more than
// binding one more row to it.
constexpr int kBatchRows = 32;

void Exec(sqlite3* db, const char* sql) {
    CheckSqlite(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

// The first column of the first row ("" when there is none).
std::string QueryText(sqlite3* db, const char* sql) {
    SqliteStatement statement(db, sql);
    std::string first;
    if (statement.Step()) {
        first = statement.ColumnText(0);
        statement.Run();
    }
    return first;
}

// Only placeholders are generated here; every key and value is bound.
std::string UpsertSql(int rows) {
    std::string sql = "INSERT INTO settings (key, type, value) VALUES (?, ?, ?)";
    for (int i = 1; i < rows; ++i) sql += ", (?, ?, ?)";
    return sql + " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
}

void BindRow(SqliteStatement& statement, int row, const std::string& key, const SettingValue& value) {
    int first = 3 * row + 1;
    statement.BindText(first, key);
    if (auto i = std::get_if<int>(&value)) {
        statement.BindText(first + 1, "int");
        statement.BindInt(first + 2, *i);
    } else if (auto f = std::get_if<float>(&value)) {
        statement.BindText(first + 1, "float");
        statement.BindDouble(first + 2, *f);  // every float is exactly a double: it reads back bit for bit
    } else {
        statement.BindText(first + 1, "string");
        statement.BindText(first + 2, std::get<std::string>(value));
    }
}

const char* StorageName(int sqliteType) {
    switch (sqliteType) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "a null";
    }
}

// The value of a row (key, type, value), if its type names one of ours and the value fits it.
std::optional<SettingValue> Decode(const SqliteStatement& row) {
    std::string_view type = row.ColumnText(1);
    int storage = row.ColumnType(2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        int64_t v = row.ColumnInt(2);
        if (v >= INT_MIN && v <= INT_MAX) return SettingValue(static_cast<int>(v));
    } else if (type == "float") {
        // SQLite keeps no NaN: binding one stores NULL.
        if (storage == SQLITE_NULL) return SettingValue(std::numeric_limits<float>::quiet_NaN());
        double v = row.ColumnDouble(2);
        if ((storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) &&
            !(std::isfinite(v) && std::fabs(v) > FLT_MAX))
            return SettingValue(static_cast<float>(v));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return SettingValue(std::string(row.ColumnText(2)));
    }
    return std::nullopt;
}

// SQLite takes a file shorter than a page for an empty database and writes over it: whatever
// else is there (a file cut short, another program's) is judged here, before SQLite sees it.
std::string HeaderProblem(const std::string& path) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";  // missing, or unreadable: the open says which
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    const std::streamsize got = in.gcount();
    if (got == 0 || (got == sizeof header && std::equal(header, header + got, kMagic))) return "";
    return "it is not an SQLite database (it starts with " + std::to_string(got < 16 ? got : 16) +
           (got < 16 ? " bytes only)" : " bytes of something else)");
}

// Whether the disk and the permissions would let this process write the file.
bool DiskWouldWrite(const std::string& path) {
    return access(path.c_str(), W_OK) == 0;
}

// A read-only, immutable URI for `path`: SQLite then reads the file without the -shm file a
// write-ahead log needs, which a folder that cannot be written cannot hold.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// What a player reads when saving stops.
std::string PlainReason(int code) {
    switch (code) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
            return "the file cannot be written";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "the file is damaged";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program holds the file";
        default:
            return "the disk reported an error";
    }
}

}  // namespace

SqliteSettingsFile::Opened SqliteSettingsFile::Open(const std::string& path) {
    if (std::string problem = HeaderProblem(path); !problem.empty())
        return {Status::Corrupt, problem, nullptr, {}};
    std::unique_ptr<SqliteSettingsFile> file(new SqliteSettingsFile(path));
    try {
        SettingsMap values = file->Setup();
        if (!file->readOnly_) return {Status::Ok, "", std::move(file), std::move(values)};
        if (DiskWouldWrite(path))
            return {Status::WontWrite, "SQLite reads the file but will not write it (its header is damaged)",
                    nullptr, std::move(values)};
        return {Status::Unavailable, "the file is read-only", nullptr, std::move(values)};
    } catch (const SqliteError& e) {
        bool corrupt = e.code() == SQLITE_CORRUPT || e.code() == SQLITE_NOTADB;
        return {corrupt ? Status::Corrupt : Status::Unavailable, e.what(), nullptr, {}};
    }
}

SqliteSettingsFile::Opened SqliteSettingsFile::ReadValues(const std::string& path) {
    // The plain read-only open first: it still sees a write-ahead log left by a killed game.
    const std::pair<std::string, int> attempts[] = {
        {path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX},
        {ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI},
    };
    std::string problem;
    for (const auto& [name, flags] : attempts) {
        SqliteSettingsFile file(path);
        try {
            sqlite3* raw = nullptr;
            int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
            file.db_.reset(raw);
            CheckSqlite(raw, rc);
            file.CheckIntegrity();
            return {Status::Ok, "", nullptr, file.CheckTable() ? file.ReadAll() : SettingsMap{}};
        } catch (const SqliteError& e) {
            problem = e.what();
        }
    }
    return {Status::Unavailable, problem, nullptr, {}};
}

SettingsMap SqliteSettingsFile::Setup() {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);  // a handle comes back even when the open fails
    CheckSqlite(raw, rc);
    // Judged before anything is written, so a file set aside is exactly the file that was found.
    CheckIntegrity();
    bool hasTable = CheckTable();
    // Known only once the header has been read: SQLite refuses to write a file format it does
    // not know, as well as a file the disk will not let it write.
    readOnly_ = sqlite3_db_readonly(raw, "main") == 1;
    if (readOnly_) return hasTable ? ReadAll() : SettingsMap{};
    // WAL with synchronous=NORMAL: a commit is one append to the log without an fsync, and it
    // survives the process being killed (only a power cut may lose the last few frames).
    std::string mode = QueryText(raw, "PRAGMA journal_mode = WAL");
    if (mode != "wal")
        throw SqliteError(SQLITE_CANTOPEN, "cannot use write-ahead logging (journal mode " + mode + ")");
    Exec(raw, "PRAGMA synchronous = NORMAL");
    if (!hasTable) Exec(raw, kCreateTable);
    begin_ = SqliteStatement(raw, "BEGIN IMMEDIATE");
    commit_ = SqliteStatement(raw, "COMMIT");
    upsertOne_ = SqliteStatement(raw, UpsertSql(1).c_str());
    upsertBatch_ = SqliteStatement(raw, UpsertSql(kBatchRows).c_str());
    delete_ = SqliteStatement(raw, "DELETE FROM settings WHERE key = ?1");
    deleteAll_ = SqliteStatement(raw, "DELETE FROM settings");
    SettingsMap values = ReadAll();
    checkpointer_ = std::make_unique<WalCheckpointer>(path_, raw);
    return values;
}

void SqliteSettingsFile::CheckIntegrity() {
    std::string verdict = QueryText(db_.get(), "PRAGMA quick_check");
    if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

bool SqliteSettingsFile::CheckTable() {
    SqliteStatement columns(db_.get(), "SELECT name, pk FROM pragma_table_info('settings')");
    std::string found;
    bool keyed = false;
    while (columns.Step()) {
        std::string_view name = columns.ColumnText(0);
        if (!found.empty()) found += ", ";
        found += name;
        if (name == "key" && columns.ColumnInt(1) == 1) keyed = true;
    }
    if (found.empty()) return false;
    if (found != kExpectedColumns || !keyed)
        throw SqliteError(SQLITE_CORRUPT, "the settings table has the columns (" + found + ") instead of (" +
                                              kExpectedColumns + ") keyed by key");
    return true;
}

SettingsMap SqliteSettingsFile::ReadAll() {
    SettingsMap values;
    SqliteStatement rows(db_.get(), "SELECT key, type, value FROM settings");
    while (rows.Step()) {
        std::string key(rows.ColumnText(0));
        if (auto value = Decode(rows)) {
            values.emplace(std::move(key), std::move(*value));
            continue;
        }
        // Left in the file untouched: a later version of the game may know what it means.
        log::Warning("settings file " + path_ + ": ignoring key '" + key + "' of type '" +
                     std::string(rows.ColumnText(1)) + "' holding " + StorageName(rows.ColumnType(2)) +
                     " value");
    }
    return values;
}

void SqliteSettingsFile::WriteRows(const std::vector<const SettingChange*>& rows) {
    size_t next = 0;
    for (; next + kBatchRows <= rows.size(); next += kBatchRows) {
        for (int row = 0; row < kBatchRows; ++row)
            BindRow(upsertBatch_, row, *rows[next + row]->key, *rows[next + row]->value);
        upsertBatch_.Run();
    }
    for (; next < rows.size(); ++next) {
        BindRow(upsertOne_, 0, *rows[next]->key, *rows[next]->value);
        upsertOne_.Run();
    }
}

void SqliteSettingsFile::Close() {
    checkpointer_.reset();
    for (SqliteStatement* statement : {&begin_, &commit_, &upsertOne_, &upsertBatch_, &delete_, &deleteAll_})
        *statement = SqliteStatement();
    db_.reset();
}

std::string SqliteSettingsFile::ReplaceDamaged() {
    Close();
    MovedAside moved = MoveAside(path_);
    if (!moved.ok) return moved.problem;
    try {
        Setup();
    } catch (const SqliteError& e) {
        return "cannot start a fresh file: " + std::string(e.what());
    }
    if (readOnly_) return "cannot start a fresh file: it is read-only";
    log::Error("settings file " + path_ + " refused a write; moved it to " + moved.destination +
               " and saving goes on in a fresh file");
    return "";
}

CommitResult SqliteSettingsFile::Commit(bool clearFirst, const std::vector<SettingChange>& changes) {
    if (auto failure = checkpointer_->TakeFailure()) ReportFailure(*failure);
    try {
        begin_.Run();
        if (clearFirst) deleteAll_.Run();
        std::vector<const SettingChange*> rows;
        rows.reserve(changes.size());
        for (const SettingChange& change : changes) {
            if (change.value) {
                rows.push_back(&change);
                continue;
            }
            delete_.BindText(1, *change.key);
            delete_.Run();
        }
        WriteRows(rows);
        commit_.Run();
        return {};
    } catch (const SqliteError& e) {
        if (!sqlite3_get_autocommit(db_.get()))
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        std::string reason = "cannot save to " + path_ + ": " + PlainReason(e.code());
        // A file the disk would write but SQLite will not is damaged; a disk that refuses (a
        // folder made read-only, a disk remounted read-only) may come back.
        const bool damaged = e.code() == SQLITE_CORRUPT || e.code() == SQLITE_NOTADB ||
                             (e.code() == SQLITE_READONLY && DiskWouldWrite(path_));
        if (damaged) return {CommitResult::Outcome::Damaged, std::move(reason)};
        ReportFailure(e);
        return {CommitResult::Outcome::Failed, std::move(reason)};
    }
}

void SqliteSettingsFile::ReportFailure(const SqliteError& error) {
    if (!reportedFailures_.insert(error.code()).second) return;
    log::Error("cannot save settings to " + path_ + ": " + error.what() +
               " (retrying every frame; further errors of this kind are not logged)");
}

}  // namespace tf
