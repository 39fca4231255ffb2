#include "platform/settings/wal_checkpointer.h"

#include <utility>

namespace tf {

namespace {
// SQLite's own default threshold, in pages of log.
constexpr int kCheckpointPages = 1000;
// Past this the game's thread checkpoints itself: a log that the thread never catches up with
// (commits without pause) must not grow without bound.
constexpr int kHardLimitPages = 16 * kCheckpointPages;
}  // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, sqlite3* db) : path_(path), thread_([this] { Run(); }) {
    sqlite3_wal_hook(db, &WalCheckpointer::OnCommit, this);  // replaces SQLite's automatic checkpoints
}

WalCheckpointer::~WalCheckpointer() {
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
    if (pages >= kHardLimitPages) sqlite3_wal_checkpoint_v2(db, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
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
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) Fail(SqliteError(rc, "cannot open a second connection for checkpoints: " +
                                                  std::string(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc))));
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stopping_; });
        if (stopping_) return;
        requested_ = false;
        if (rc != SQLITE_OK) continue;
        lock.unlock();
        // PASSIVE never waits for the game's connection; a busy log is simply tried again later.
        int result = sqlite3_wal_checkpoint_v2(db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (result != SQLITE_OK && result != SQLITE_BUSY) Fail(SqliteError(result, sqlite3_errmsg(db.get())));
        lock.lock();
    }
}

}  // namespace tf
