// The settings table of an SQLite file: opened, checked and read once, then written by Commit.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/settings/settings_cache.h"
#include "platform/settings/sqlite_statement.h"
#include "platform/settings/wal_checkpointer.h"

namespace tf {

class SqliteSettingsFile final : public SettingsBackend {
  public:
    enum class Status {
        Ok,
        Corrupt,      // not a settings database: worth moving aside and starting over
        WontWrite,    // read, but SQLite will not write it though the disk would (a damaged
                      // header): values holds what was read; worth moving aside as well
        Unavailable,  // cannot be opened or written here (permissions, locks, I/O)
    };
    struct Opened {
        Status status = Status::Ok;
        std::string problem;  // why it is not Ok
        std::unique_ptr<SqliteSettingsFile> file;
        SettingsMap values;
    };
    // Creates the file when missing.
    static Opened Open(const std::string& path);
    // The values of a file that cannot be written here (a read-only folder or disk), read
    // without writing anything; Unavailable with the problem when even that fails.
    static Opened ReadValues(const std::string& path);  // Ok: values holds what was read

    CommitResult Commit(bool clearFirst, const std::vector<SettingChange>& changes) override;
    std::string ReplaceDamaged() override;

  private:
    explicit SqliteSettingsFile(std::string path) : path_(std::move(path)) {}
    // Opens the file for writing and reads it; where SQLite will only read it, readOnly_ is set
    // and nothing is written.
    SettingsMap Setup();
    void Close();
    void CheckIntegrity();
    // Whether the settings table exists; throws when one exists with the wrong shape.
    bool CheckTable();
    SettingsMap ReadAll();
    void WriteRows(const std::vector<const SettingChange*>& rows);
    void ReportFailure(const SqliteError& error);

    std::string path_;
    SqliteDb db_;  // declared first: everything below is finished before the connection closes
    SqliteStatement begin_, commit_, upsertOne_, upsertBatch_, delete_, deleteAll_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    bool readOnly_ = false;
    std::set<int> reportedFailures_;  // a failing disk would otherwise log every frame
};

}  // namespace tf
