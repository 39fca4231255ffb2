/*
 * Points XDG_DATA_HOME at a temporary folder and checks where DefaultDataDir puts the game's data,
 * and what it returns when that folder cannot be made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/settings/settings_store.h"
#include "settings_test_support.h"

namespace tf {
namespace {

using testing::LogCapture;
using testing::TempDir;

// Points the per-user data folder somewhere else for one test.
class ScopedDataHome {
  public:
    explicit ScopedDataHome(const std::string& path) {
        if (const char* old = std::getenv("XDG_DATA_HOME")) saved_ = old;
        setenv("XDG_DATA_HOME", path.c_str(), 1);
    }
    ~ScopedDataHome() {
        if (saved_)
            setenv("XDG_DATA_HOME", saved_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

  private:
    // Empty when the variable was not set, so the destructor removes it instead of setting it to
    // nothing.
    std::optional<std::string> saved_;
};

TEST(DefaultDataDir, CreatesTheGamesFolder) {
    TempDir home;
    // Declared after home, so the variable is restored before home is destroyed.
    ScopedDataHome scoped(home.path());
    const std::string dir = DefaultDataDir();
    EXPECT_EQ(dir.rfind(home.path(), 0), 0u) << dir;
    EXPECT_TRUE(dir.ends_with("Tallowfort2/")) << dir;
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
}

TEST(DefaultDataDir, FallsBackToTheCurrentFolderWithAWarning) {
    TempDir home;
    // A plain file where a parent folder is needed makes creating the share folder below it fail.
    testing::WriteWholeFile(home.File("not-a-folder"), "x");
    ScopedDataHome scoped(home.File("not-a-folder/share"));
    LogCapture log;
    EXPECT_EQ(DefaultDataDir(), "./");
    EXPECT_NE(log.text().find("warning: "), std::string::npos) << log.text();
}

}  // namespace
}  // namespace tf
