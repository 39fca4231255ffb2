// While the game runs, committed settings are copied from the write-ahead log into the file
// itself, off the game's thread; otherwise the log only grows until the game's thread has to stall.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

using testing::LogCapture;
using testing::TempDir;

// Reads the database file alone, as if its log did not exist.
bool FileAloneHolds(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    bool found = false;
    if (sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT 1 FROM settings WHERE key = ?1", -1, &statement, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            found = sqlite3_step(statement) == SQLITE_ROW;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

TEST(SettingsCheckpoint, CommitsReachTheFileWhileTheStoreIsOpen) {
    TempDir dir;
    LogCapture log;
    const std::string path = dir.File("settings.db");
    auto store = OpenFileSettings(path);
    store->SetString("marker", "first frame");
    for (int frame = 0; frame < 300;
         ++frame) {  // a log of a few hundred pages, well short of the game thread's limit
        store->SetInt("frame", frame);
        store->Flush();
    }
    // The copy runs on its own thread: give it time, though it needs only milliseconds.
    bool copied = false;
    for (int attempt = 0; attempt < 200 && !copied; ++attempt) {
        copied = FileAloneHolds(path, "marker");
        if (!copied) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(copied) << "the log was never checkpointed into " << path;
    EXPECT_EQ(testing::CountErrors(log.text()), 0) << log.text();
}

}  // namespace
}  // namespace tf
