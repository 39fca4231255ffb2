// Shared by the settings tests: a scratch folder per test and the log lines said meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "platform/settings/settings_store.h"

namespace tf::testing {

class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tf-settings-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder from " << pattern;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // A test may have left the folder read-only; put write access back before removing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Captures the log for the lifetime of a test, with stderr kept quiet.
class LogCapture {
  public:
    LogCapture() {
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~LogCapture() {
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }
    const std::string& text() const { return log::Captured(); }
};

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `session` on the settings file in a child process, which is killed with SIGKILL as soon as
// it reports that the session (and so its last Flush) has returned: nothing gets a chance to
// close or flush on the way out.
inline ::testing::AssertionResult KillAfterSession(const std::string& path,
                                                   const std::function<void(SettingsStore&)>& session) {
    int fds[2];
    if (pipe(fds) != 0) return ::testing::AssertionFailure() << "pipe failed";
    pid_t pid = fork();
    if (pid < 0) return ::testing::AssertionFailure() << "fork failed";
    if (pid == 0) {
        close(fds[0]);
        std::unique_ptr<SettingsStore> store = OpenFileSettings(path);
        session(*store);
        char done = 1;
        if (write(fds[1], &done, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(fds[1]);
    char done = 0;
    ssize_t got = read(fds[0], &done, 1);
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != 1) return ::testing::AssertionFailure() << "the child ended before its session returned";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        return ::testing::AssertionFailure()
               << "the child was not killed by SIGKILL (status " << status << ")";
    return ::testing::AssertionSuccess();
}

// Error lines in a captured log.
inline int CountErrors(const std::string& logText) {
    int n = 0;
    for (size_t at = logText.find("error: "); at != std::string::npos; at = logText.find("error: ", at + 1))
        ++n;
    return n;
}

// A small tmpfs of the test's own: a real full disk and a real read-only mount. Mounting needs
// root with CAP_SYS_ADMIN; elsewhere the tests that need one are skipped.
class SmallDisk {
  public:
    SmallDisk(const std::string& at, const char* size) : at_(at) {
        std::filesystem::create_directory(at_);
        const std::string options = std::string("size=") + size;
        if (mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) != 0)
            problem_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    ~SmallDisk() {
        if (problem_.empty()) umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    const std::string& problem() const { return problem_; }
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return mount("tmpfs", at_.c_str(), "tmpfs", flags, nullptr) == 0;
    }
    // Writes a filler file until the disk refuses.
    void Fill() {
        std::ofstream filler(at_ + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Unfill() { std::filesystem::remove(at_ + "/filler"); }

  private:
    std::string at_;
    std::string problem_;
};

}  // namespace tf::testing
