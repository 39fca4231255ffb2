// A damaged settings file is set aside, never lost, and the game carries on with fresh settings.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempDir;
using testing::WriteWholeFile;

// Opens its own connection, and sqlite3_open creates a missing file, so the schema cases start
// from a valid database that merely has the wrong table. A failed ASSERT leaves this helper, not
// the test that called it.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The message is read from the connection, so this check has to come before the close.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A settings file big enough to span many pages, written and closed normally.
void WriteLargeSettingsFile(const std::string& path) {
    auto store = OpenFileSettings(path);
    // 400 values of 200 bytes make 80,000 bytes, about 20 pages of 4096. The store closes when the
    // function returns, so callers can cut the file right away.
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

struct DamageCase {
    const char* name;
    // Must leave something at the path, because the test reads it back before any store opens it.
    std::function<void(const std::string& path)> damage;
};

// Named in test listings by the case, not by its bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

const DamageCase kDamageCases[] = {
    {"GarbageBytes",
     [](const std::string& path) {
         std::string bytes;
         // A fixed formula, so runs repeat exactly. The bytes start 13, 151, which is not the
         // "SQLite format 3" text a database begins with.
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
         WriteWholeFile(path, bytes);
     }},
    {"TruncatedDatabase",
     [](const std::string& path) {
         WriteLargeSettingsFile(path);
         // The header survives, but pages it counts are gone.
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"HeaderOnly",
     [](const std::string& path) {
         WriteLargeSettingsFile(path);
         // An SQLite header is exactly 100 bytes, so it stays whole while the rest of the first
         // page is missing.
         fs::resize_file(path, 100);
     }},
    // SQLite alone would take a file shorter than a page for an empty database and write over it.
    {"OneByte", [](const std::string& path) { WriteWholeFile(path, "x"); }},
    {"ShortText", [](const std::string& path) { WriteWholeFile(path, "Coin=500\nMapMax=4\n"); }},
    {"Folder",
     [](const std::string& path) {
         // A folder can be renamed but not opened as a database. The file inside shows that its
         // contents move along.
         fs::create_directory(path);
         WriteWholeFile(path + "/inside.txt", "kept");
     }},
    {"WrongColumns",
     [](const std::string& path) { RunSql(path, "CREATE TABLE settings (name TEXT, data BLOB)"); }},
    {"KeyNotUnique",
     [](const std::string& path) {
         // The column names are right, but nothing stops a key from having two rows. The row 'a'
         // looks loadable, which gives the HasKey("a") check in the test something to catch.
         RunSql(path,
                "CREATE TABLE settings (key TEXT, type TEXT, value); INSERT INTO settings VALUES ('a', "
                "'int', 1)");
     }},
};

class SettingsCorruptionTest : public ::testing::TestWithParam<DamageCase> {
  protected:
    std::string path() const { return dir_.File("settings.db"); }
    TempDir dir_;
    LogCapture log_;
};

TEST_P(SettingsCorruptionTest, MovesTheFileAsideAndStartsFresh) {
    GetParam().damage(path());
    // Both facts are taken before the store opens, since afterwards the path holds the fresh file.
    const bool wasFolder = fs::is_directory(path());
    const std::string before = wasFolder ? "" : ReadWholeFile(path());
    const std::string aside = path() + ".corrupt-1";
    {
        // The block closes this store before the next one opens, so "fresh" can be found again
        // only if it reached the file.
        auto store = OpenFileSettings(path());
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("fresh", 5);
    }
    EXPECT_EQ(OpenFileSettings(path())->GetInt("fresh"), 5) << "the fresh store must be a file store";

    // Stops here on failure, because ReadWholeFile gives an empty string for a missing file and
    // the comparisons below would mislead.
    ASSERT_TRUE(fs::exists(aside));
    if (wasFolder)
        EXPECT_EQ(ReadWholeFile(aside + "/inside.txt"), "kept");
    else
        EXPECT_TRUE(ReadWholeFile(aside) == before) << "the damaged file was not moved intact";
    // Covers both opens: the first reports the damage, the second finds a good file and adds
    // nothing.
    EXPECT_EQ(testing::CountErrors(log_.text()), 1) << log_.text();
    // The trailing space tells the settings path itself from the ".corrupt-1" path, which begins
    // with the same characters.
    EXPECT_NE(log_.text().find(path() + " "), std::string::npos) << log_.text();
    EXPECT_NE(log_.text().find(aside), std::string::npos) << log_.text();
}

INSTANTIATE_TEST_SUITE_P(Damage, SettingsCorruptionTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SettingsMoveAsideTest : public ::testing::Test {
  protected:
    std::string path() const { return dir_.File("settings.db"); }
    TempDir dir_;
    LogCapture log_;
};

// Number 1 is taken by a file and number 2 by a log alone, so the copy must become number 3: a
// number counts as used even when just its "-wal" name exists.
TEST_F(SettingsMoveAsideTest, NeverOverwritesAnEarlierCopy) {
    WriteWholeFile(path() + ".corrupt-1", "first damaged file");
    WriteWholeFile(path() + ".corrupt-2-wal", "a log left from another copy");
    WriteWholeFile(path(), "second damaged file, long enough to be more than a header");
    OpenFileSettings(path());
    EXPECT_EQ(ReadWholeFile(path() + ".corrupt-1"), "first damaged file");
    EXPECT_EQ(ReadWholeFile(path() + ".corrupt-2-wal"), "a log left from another copy");
    EXPECT_EQ(ReadWholeFile(path() + ".corrupt-3"),
              "second damaged file, long enough to be more than a header");
}

// The write-ahead log belongs to whatever was at the path: left behind, SQLite would replay its
// pages onto the fresh file.
TEST_F(SettingsMoveAsideTest, TheLogMovesWithTheFile) {
    // A normal close would fold the log into the database and delete it. Killing the child after
    // its Flush leaves the log on disk.
    ASSERT_TRUE(testing::KillAfterSession(path(), [](SettingsStore& store) {
        store.SetString("stale", "from the replaced file");
        store.Flush();
    }));
    ASSERT_TRUE(fs::exists(path() + "-wal"));
    const std::string log = ReadWholeFile(path() + "-wal");
    // Putting an empty folder in the file's place forces a move aside while the old log still lies
    // next to it.
    fs::remove(path());
    fs::create_directory(path());

    auto store = OpenFileSettings(path());
    EXPECT_FALSE(store->HasKey("stale"));
    EXPECT_TRUE(ReadWholeFile(path() + ".corrupt-1-wal") == log) << "the log was not moved intact";
    store->SetInt("fresh", 1);
    store.reset();
    EXPECT_EQ(OpenFileSettings(path())->GetInt("fresh"), 1);
}

// Rows a store cannot make sense of (hand edits, a later version) are skipped with a warning and
// left in the file; everything else still loads.
TEST_F(SettingsMoveAsideTest, UnknownRowsAreSkippedNotFatal) {
    { OpenFileSettings(path())->SetInt("good", 1); }
    // Four ways to be unreadable: an unknown type, text under 'int', 9000000000 above the 32-bit
    // limit of 2147483647, and 1e300 above the float limit of about 3.4e38.
    RunSql(path(),
           "INSERT INTO settings VALUES ('future', 'vector', x'00ff'), ('mistyped', 'int', 'abc'), "
           "('huge', 'int', 9000000000), ('toolarge', 'float', 1e300)");
    auto store = OpenFileSettings(path());
    EXPECT_EQ(store->GetInt("good"), 1);
    for (const char* key : {"future", "mistyped", "huge", "toolarge"}) {
        EXPECT_FALSE(store->HasKey(key)) << key;
        EXPECT_NE(log_.text().find(std::string("'") + key + "'"), std::string::npos) << log_.text();
    }
    EXPECT_FALSE(fs::exists(path() + ".corrupt-1"));
    store->SetInt("good", 2);
    store.reset();
    store = OpenFileSettings(path());
    EXPECT_EQ(store->GetInt("good"), 2);
    // The first and last mention differ only if the key was logged at least twice. Had the first
    // load or the save dropped the row, the second load would add no warning and both searches
    // would meet at one place.
    EXPECT_NE(log_.text().rfind("'future'"), log_.text().find("'future'"))
        << "the row must still be in the file";
}

}  // namespace
}  // namespace tf
