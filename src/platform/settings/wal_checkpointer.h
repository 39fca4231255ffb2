// Copies the settings file's write-ahead log back into the file on a thread of its own. The copy
// ends in fsyncs that take milliseconds; done by SQLite's own trigger, they would stall whichever
// frame's commit happened to cross the threshold.
#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/settings/sqlite_statement.h"

namespace tf {

class WalCheckpointer {
  public:
    // Takes over checkpointing for the game's connection `db` to the file at `path`.
    WalCheckpointer(const std::string& path, sqlite3* db);
    // Lets a running checkpoint finish, then stops the thread.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // The first failure of the thread since the last call, to be reported on the game's thread.
    std::optional<SqliteError> TakeFailure();

  private:
    // Called by SQLite on the game's thread after each commit, with the log's size in pages.
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pages);
    void Run();
    void Fail(const SqliteError& error);

    std::string path_;
    sqlite3* gameDb_;  // owned by the caller, which outlives us
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::optional<SqliteError> failure_;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace tf
