#include "platform/settings/wal_checkpointer.h"

#include <utility>

namespace tf {

namespace {
// Checkpointing early keeps each pass short, so it usually ends before the next frame commits
// and the log can start over from its beginning.
constexpr int kCheckpointPages = 100;
// SQLite's own threshold. A log the thread never catches up with (commits without pause) is
// checkpointed here on the game's thread; by then the thread has copied and synced most of it.
constexpr int kGameThreadPages = 1000;
}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, sqlite3* db)
    : path_(path), gameDb_(db), thread_([this] { Run(); }) {
    sqlite3_wal_hook(gameDb_, &WalCheckpointer::OnCommit, this);  // replaces SQLite's automatic checkpoints
}

WalCheckpointer::~WalCheckpointer() {
    sqlite3_wal_hook(gameDb_, nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::optional<SqliteError> WalCheckpointer::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

int WalCheckpointer::OnCommit(void* self, sqlite3* db, const char* schema, int pages) {
    if (pages >= kGameThreadPages)
        sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (pages < kCheckpointPages) return SQLITE_OK;
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    {
        std::lock_guard lock(checkpointer->mutex_);
        checkpointer->requested_ = true;
    }
    checkpointer->wake_.notify_one();
    return SQLITE_OK;
}

void WalCheckpointer::Fail(const SqliteError& error) {
    std::lock_guard lock(mutex_);
    if (!failure_) failure_ = error;
}

void WalCheckpointer::Run() {
    // A connection of the thread's own: SQLite connections are not shared between threads here.
    // It reads the schema once so that it knows the file is in WAL mode; until a connection has
    // read the file, checkpoints on it do nothing.
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb db(raw);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(raw, "PRAGMA synchronous = NORMAL; PRAGMA schema_version", nullptr, nullptr,
                          nullptr);
    if (rc != SQLITE_OK)
        Fail(SqliteError(rc, "cannot open a connection for checkpoints: " +
                                 std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc))));
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        requested_ = false;
        if (rc != SQLITE_OK) continue;
        lock.unlock();
        // PASSIVE never waits for the game's connection; a busy log is simply tried again later.
        int result =
            sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(SqliteError(result, sqlite3_errmsg(db.get())));
        lock.lock();
    }
}

}  // namespace tf
