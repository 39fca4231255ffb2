// Saves that are never silently lost: a file SQLite will not write, a full disk and a folder that
// cannot be written each keep every value the game had, say so in the store's status and notices,
// and lose nothing already on disk.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/settings/settings_cache.h"
#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using testing::CountErrors;
using testing::KillAfterSession;
using testing::LogCapture;
using testing::ReadWholeFile;
using testing::SmallDisk;
using testing::TempDir;

// A player's progress as the game writes it.
void WriteProgress(SettingsStore& store) {
    // Nothing is flushed here. Callers either flush themselves or pass a temporary store, whose
    // destruction at the end of the statement does the saving.
    store.SetInt("MapMax", 3);
    store.SetInt("NumberStar1", 3);
    store.SetInt("Coin", 740);
    store.SetString("LevelMap", "hard");
}

// Mirrors WriteProgress value for value, so the two have to change together.
void ExpectProgress(const SettingsStore& store) {
    EXPECT_EQ(store.GetInt("MapMax"), 3);
    EXPECT_EQ(store.GetInt("NumberStar1"), 3);
    EXPECT_EQ(store.GetInt("Coin"), 740);
    EXPECT_EQ(store.GetString("LevelMap"), "hard");
}

// Kind and text must match in the same notice. An empty part is found in any message, so passing
// "" checks the kind alone.
bool HasNotice(const std::vector<SaveNotice>& notices, SaveNotice::Kind kind, const std::string& part) {
    for (const SaveNotice& n : notices)
        if (n.kind == kind && n.message.find(part) != std::string::npos) return true;
    return false;
}

// Takes the list rather than the store, because TakeSaveNotices hands notices out once: a test has
// to keep the result to both search it and print it.
std::string Describe(const std::vector<SaveNotice>& notices) {
    std::string text;
    for (const SaveNotice& n : notices)
        text += std::to_string(static_cast<int>(n.kind)) + ": " + n.message + "\n";
    return text;
}

// Byte 18 of an SQLite file is the format version needed to write it: above 2, SQLite still
// reads the file but refuses every write.
TEST(SettingsFileSqliteWillNotWrite, IsSetAsideAndItsValuesCarryOnInAFreshFile) {
    TempDir dir;
    LogCapture log;
    const std::string path = dir.File("settings.db");
    WriteProgress(*OpenFileSettings(path));
    {
        // Opening for both reading and writing keeps the contents; writing alone would truncate
        // the file. The block closes the stream, so the changed byte is on disk before the file is
        // read back.
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(18);
        // Writes the single byte value 3, not the character '3', which would be 51.
        file.put(3);
    }
    const std::string damaged = ReadWholeFile(path);

    auto store = OpenFileSettings(path);
    // The old file can still be read, so its values must load even though the file is then
    // replaced.
    ExpectProgress(*store);
    EXPECT_TRUE(store->saveStatus().saving) << store->saveStatus().reason;
    const std::vector<SaveNotice> notices = store->TakeSaveNotices();
    EXPECT_TRUE(HasNotice(notices, SaveNotice::Kind::FileReplaced, path + ".corrupt-1")) << Describe(notices);
    EXPECT_TRUE(store->TakeSaveNotices().empty()) << "a notice is handed out once";
    store->SetInt("Coin", 800);
    store.reset();

    EXPECT_TRUE(ReadWholeFile(path + ".corrupt-1") == damaged) << "the damaged file was not kept intact";
    store = OpenFileSettings(path);
    EXPECT_EQ(store->GetInt("Coin"), 800) << "the fresh file takes writes";
    // MapMax was not set again after the reopening, so finding it here shows that loaded values
    // were written to the fresh file, not just the changed Coin.
    EXPECT_EQ(store->GetInt("MapMax"), 3);
    // The second open must accept the fresh file, without setting aside another copy.
    EXPECT_FALSE(fs::exists(path + ".corrupt-2"));
    EXPECT_EQ(CountErrors(log.text()), 1) << log.text();
}

// A backend that does what the test tells it, and records what it was asked.
class ScriptedBackend : public SettingsBackend {
  public:
    // Kept outside the backend because the store owns the backend. The test can then add results
    // midway and read the calls afterwards.
    struct Record {
        std::vector<CommitResult> results;  // next results, first first; then Written
        // Empty means the replacement worked; any text makes the store give the backend up.
        std::string replaceProblem;
        int replacements = 0;
        std::vector<std::pair<bool, size_t>> commits;  // clearFirst, number of changes
    };
    explicit ScriptedBackend(Record& record) : record_(record) {}
    CommitResult Commit(bool clearFirst, const std::vector<SettingChange>& changes) override {
        // Recorded before the result is chosen, so commits that fail are counted too.
        record_.commits.emplace_back(clearFirst, changes.size());
        if (record_.results.empty()) return {};
        CommitResult r = record_.results.front();
        record_.results.erase(record_.results.begin());
        return r;
    }
    std::string ReplaceDamaged() override {
        ++record_.replacements;
        return record_.replaceProblem;
    }

  private:
    // A reference, so the record has to outlive the store. The tests declare it first for that
    // reason.
    Record& record_;
};

TEST(SettingsStoreStatus, ADamagedBackendGetsEveryValueAfterItsReplacement) {
    ScriptedBackend::Record record;
    CachedSettings store({{"a", 1}, {"b", 2.5f}}, std::make_unique<ScriptedBackend>(record));
    store.SetInt("c", 3);
    store.Flush();
    // Set after the first flush, so that commit succeeds and the next one reports damage.
    record.results = {{CommitResult::Outcome::Damaged, "cannot save to x: the file is damaged"}};
    store.SetInt("a", 4);
    store.DeleteKey("b");
    store.Flush();
    EXPECT_EQ(record.replacements, 1);
    ASSERT_EQ(record.commits.size(), 3u);
    // The commits run in this order: c alone, then the change to a with the removal of b, which
    // reports damage, then the full set. That last one clears first and carries a=4 and c=3, since
    // a new file knows nothing of earlier commits.
    EXPECT_EQ(record.commits[2], (std::pair<bool, size_t>{true, 2})) << "a and c, not the deleted b";
    EXPECT_TRUE(store.saveStatus().saving);
    EXPECT_TRUE(HasNotice(store.TakeSaveNotices(), SaveNotice::Kind::FileReplaced, "the file is damaged"));
}

TEST(SettingsStoreStatus, WhenNoFreshFileCanBeMadeTheSessionPlaysOnInMemory) {
    ScriptedBackend::Record record;
    record.results = {{CommitResult::Outcome::Damaged, "cannot save to x: the file is damaged"}};
    record.replaceProblem = "cannot rename x";
    CachedSettings store({{"a", 1}}, std::make_unique<ScriptedBackend>(record));
    store.SetInt("a", 2);
    store.Flush();
    EXPECT_FALSE(store.saveStatus().saving);
    EXPECT_NE(store.saveStatus().reason.find("cannot rename x"), std::string::npos)
        << store.saveStatus().reason;
    store.SetInt("a", 3);
    store.Flush();
    EXPECT_EQ(store.GetInt("a"), 3);
    // The one commit is the damaged one. The flush after a=3 must not reach the backend, while the
    // value itself still reads back.
    EXPECT_EQ(record.commits.size(), 1u) << "nothing more goes to a backend that was given up";
    const std::vector<SaveNotice> notices = store.TakeSaveNotices();
    // Two flushes went by without saving, but the player is told once.
    EXPECT_EQ(notices.size(), 1u) << Describe(notices);
    EXPECT_TRUE(HasNotice(notices, SaveNotice::Kind::NotSaving, "cannot rename x")) << Describe(notices);
}

TEST(SettingsFullDisk, AFailedSaveIsNotSuccessAndIsRetriedAtTheNextSavePoint) {
    TempDir dir;
    // Declared after the folder and before the store, so destruction runs backwards: the store
    // closes, the disk is unmounted, then the folder is removed.
    SmallDisk disk(dir.File("disk"), "512k");
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    LogCapture log;
    const std::string path = dir.File("disk/settings.db");
    auto store = OpenFileSettings(path);
    WriteProgress(*store);
    // Puts a first save on the disk while there is room, so what fails later is an update to a
    // working file.
    store->Flush();

    disk.Fill();
    // A won map: more than the log's spare room.
    store->SetInt("MapMax", 4);
    // 200 values of 400 bytes are 80,000 bytes, which cannot fit once the filler has taken the
    // free space.
    for (int i = 0; i < 200; ++i) store->SetString("record" + std::to_string(i), std::string(400, 'r'));
    store->Flush();
    EXPECT_FALSE(store->saveStatus().saving);
    EXPECT_NE(store->saveStatus().reason.find("the disk is full"), std::string::npos)
        << store->saveStatus().reason;
    EXPECT_EQ(store->GetInt("MapMax"), 4) << "the session plays on with what it wrote";
    // A second failure of the same kind, which must not add to the error count checked next.
    store->Flush();
    EXPECT_EQ(CountErrors(log.text()), 1) << log.text();
    std::vector<SaveNotice> notices = store->TakeSaveNotices();
    EXPECT_TRUE(HasNotice(notices, SaveNotice::Kind::NotSaving, "the disk is full")) << Describe(notices);

    disk.Unfill();
    store->Flush();  // the next save point: nothing new was written, what failed is still due
    EXPECT_TRUE(store->saveStatus().saving) << store->saveStatus().reason;
    // The earlier take emptied the list, so this one holds just what was announced since then.
    notices = store->TakeSaveNotices();
    EXPECT_TRUE(HasNotice(notices, SaveNotice::Kind::SavingAgain, "")) << Describe(notices);
    store.reset();
    store = OpenFileSettings(path);
    EXPECT_EQ(store->GetInt("MapMax"), 4);
    // MapMax was the first value of the failed batch and record199 the last, so finding both shows
    // that the retry carried the batch from end to end.
    EXPECT_EQ(store->GetString("record199"), std::string(400, 'r'));
}

struct ReadOnlyDiskCase {
    const char* name;
    // Leaves the progress in `path`: closed normally, or in the log of a game that was killed.
    std::function<void(const std::string& path)> save;
};

void PrintTo(const ReadOnlyDiskCase& c, std::ostream* os) {
    *os << c.name;
}

const ReadOnlyDiskCase kReadOnlyDiskCases[] = {
    {"ClosedNormally", [](const std::string& path) { WriteProgress(*OpenFileSettings(path)); }},
    {"LeftByAKilledGame",
     [](const std::string& path) {
         // The flush inside the session is needed, because the killed child never closes its
         // store. A failed ASSERT here returns from the lambda, and the test body carries on.
         ASSERT_TRUE(KillAfterSession(path, [](SettingsStore& store) {
             WriteProgress(store);
             store.Flush();
         }));
         ASSERT_TRUE(fs::exists(path + "-wal")) << "the progress should wait in the log";
     }},
};

class SettingsReadOnlyDiskTest : public ::testing::TestWithParam<ReadOnlyDiskCase> {};

TEST_P(SettingsReadOnlyDiskTest, LoadsWhatIsThereAndPlaysOnInMemory) {
    TempDir dir;
    SmallDisk disk(dir.File("disk"), "1m");
    if (!disk.problem().empty()) GTEST_SKIP() << disk.problem();
    LogCapture log;
    const std::string path = dir.File("disk/settings.db");
    GetParam().save(path);
    // Covers the main file alone. In the killed case the progress is still in the "-wal" file
    // beside it.
    const std::string before = ReadWholeFile(path);
    // The kernel refuses this remount while a file on the disk is open for writing, so the save
    // step must have closed its store or ended its child by now.
    ASSERT_TRUE(disk.SetReadOnly(true)) << std::strerror(errno);

    auto store = OpenFileSettings(path);
    // In the killed case these values have to be read out of the log, with nothing written to the
    // disk.
    ExpectProgress(*store);
    EXPECT_FALSE(store->saveStatus().saving);
    EXPECT_NE(store->saveStatus().reason.find(path), std::string::npos) << store->saveStatus().reason;
    const std::vector<SaveNotice> notices = store->TakeSaveNotices();
    EXPECT_TRUE(HasNotice(notices, SaveNotice::Kind::NotSaving, "this session only")) << Describe(notices);
    store->SetInt("Coin", 900);
    store->Flush();
    EXPECT_EQ(store->GetInt("Coin"), 900);
    // Closed while the disk is still read-only, so a save attempted on the way out would fail and
    // be counted below.
    store.reset();
    EXPECT_EQ(CountErrors(log.text()), 1) << log.text();

    ASSERT_TRUE(disk.SetReadOnly(false));
    EXPECT_TRUE(ReadWholeFile(path) == before);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a read-only disk is not a damaged file";
    // Coin must be 740 again, not 900: the change lived in that session's memory, and the progress
    // on disk, log included, came through untouched.
    ExpectProgress(*OpenFileSettings(path));
}

INSTANTIATE_TEST_SUITE_P(Saved, SettingsReadOnlyDiskTest, ::testing::ValuesIn(kReadOnlyDiskCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf
