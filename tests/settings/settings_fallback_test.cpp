// Settings that cannot be written keep the game going in memory, and say so once.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
using testing::CountErrors;
using testing::LogCapture;
using testing::ReadWholeFile;
using testing::TempDir;

// Root writes through any permission bits, so read-only cases cannot be staged as root.
bool PermissionsAreEnforced(const TempDir& dir) {
    std::string probe = dir.File("probe");
    fs::create_directory(probe);
    // Mode 0500 lets the owner list and enter the folder but not create files in it, so the open
    // below should be refused.
    chmod(probe.c_str(), 0500);
    int fd = open((probe + "/file").c_str(), O_CREAT | O_WRONLY, 0600);
    if (fd >= 0) close(fd);
    // Write access has to return before remove_all can delete a file that did get created.
    chmod(probe.c_str(), 0700);
    fs::remove_all(probe);
    return fd < 0;
}

struct ReadOnlyCase {
    const char* name;
    // Also decides what the test expects: with a file, "saved" must load and the bytes must stay
    // as they were.
    bool existingFile;
    // Applied to (folder, settings file) once any existing file is in place.
    std::function<void(const std::string&, const std::string&)> lock;
};

// Named in test listings by the case, not by its bytes.
void PrintTo(const ReadOnlyCase& c, std::ostream* os) {
    *os << c.name;
}

// In "FolderWithFile" the settings file itself stays writable, but SQLite cannot create its log
// beside it. "File" is the reverse: an open folder around a file of mode 0400.
const ReadOnlyCase kReadOnlyCases[] = {
    {"FolderWithoutFile", false,
     [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0500); }},
    {"FolderWithFile", true,
     [](const std::string& folder, const std::string&) { chmod(folder.c_str(), 0500); }},
    {"File", true, [](const std::string&, const std::string& file) { chmod(file.c_str(), 0400); }},
};

class SettingsReadOnlyTest : public ::testing::TestWithParam<ReadOnlyCase> {
  protected:
    TempDir dir_;
    LogCapture log_;
};

TEST_P(SettingsReadOnlyTest, FallsBackToMemoryWithOneError) {
    if (!PermissionsAreEnforced(dir_)) GTEST_SKIP() << "running as root: permissions are not enforced";
    const std::string folder = dir_.File("data");
    const std::string path = folder + "/settings.db";
    fs::create_directory(folder);
    // The temporary store closes at the end of this statement, so the value is on disk before the
    // bytes are read and the lock is applied.
    if (GetParam().existingFile) OpenFileSettings(path)->SetInt("saved", 1);
    const std::string before = GetParam().existingFile ? ReadWholeFile(path) : "";
    GetParam().lock(folder, path);

    auto store = OpenFileSettings(path);
    if (GetParam().existingFile) {
        EXPECT_EQ(store->GetInt("saved"), 1) << "what is there is loaded";
    }
    EXPECT_FALSE(store->saveStatus().saving);
    store->SetInt("session", 2);
    store->Flush();
    EXPECT_EQ(store->GetInt("session"), 2);
    // Closing comes before the count, so an extra error from a last save attempt would show up
    // too. One line must cover the open, the flush and the close.
    store.reset();

    EXPECT_EQ(CountErrors(log_.text()), 1) << log_.text();
    EXPECT_NE(log_.text().find(path), std::string::npos) << log_.text();
    EXPECT_NE(log_.text().find("memory"), std::string::npos) << log_.text();
    // Access is restored so that the final open is an ordinary one. Where no file was made, the
    // second chmod fails and its result is ignored.
    chmod(folder.c_str(), 0700);
    chmod(path.c_str(), 0600);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1")) << "a locked file is not a damaged one";
    if (GetParam().existingFile) {
        // The value set during the locked session must not have reached the file.
        EXPECT_EQ(ReadWholeFile(path), before);
        EXPECT_EQ(OpenFileSettings(path)->GetInt("saved"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Locked, SettingsReadOnlyTest, ::testing::ValuesIn(kReadOnlyCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Caps the size of every file this process writes, so the settings file's next append fails.
class FileSizeCap {
  public:
    // The limit and the signal handler belong to the whole process, so other files written while
    // this object lives are capped as well.
    FileSizeCap() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);  // fail the write instead of killing us
        rlimit capped = saved_;
        // Lowers just the soft limit to 1 byte. The hard limit is left alone, because a process
        // without privileges could not raise it again in the destructor.
        capped.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeCap() {
        // The limit goes back before the handler does. In the other order, a write between the two
        // calls could raise SIGXFSZ with its default action, which ends the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

TEST(SettingsFlushFailure, LoggedOnceAndRetriedUntilItWorks) {
    TempDir dir;
    LogCapture log;
    const std::string path = dir.File("settings.db");
    auto store = OpenFileSettings(path);
    store->SetInt("before", 1);
    // One commit succeeds before the cap, so the failures below happen on a store that was already
    // saving to its file.
    store->Flush();
    int errorsWhileFull = 0;
    {
        FileSizeCap cap;
        // Five flushes fail in a row, yet one error is expected. The last value set is 4, which is
        // what memory and later the file must hold.
        for (int frame = 0; frame < 5; ++frame) {
            store->SetInt("frame", frame);
            store->Flush();
        }
        // Counted while the cap still holds, so nothing the later retry logs can slip into this
        // number.
        errorsWhileFull = CountErrors(log.text());
        EXPECT_EQ(store->GetInt("frame"), 4) << "reads come from memory while the disk refuses";
        EXPECT_FALSE(store->saveStatus().saving) << "a failed write is not reported as saved";
    }
    EXPECT_EQ(errorsWhileFull, 1) << log.text();
    EXPECT_NE(log.text().find(path), std::string::npos) << log.text();

    store->Flush();  // nothing new this frame: what failed earlier is still due
    EXPECT_TRUE(store->saveStatus().saving) << store->saveStatus().reason;
    // Opened while the first store is still alive, so the value must come from the commit and not
    // from a save on close. The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(OpenFileSettings(path)->GetInt("frame", -1), 4) << "a second reader sees the retried commit";
    // Still the one error from the capped frames: recovery must not log another.
    EXPECT_EQ(CountErrors(log.text()), 1) << log.text();
}

}  // namespace
}  // namespace tf
