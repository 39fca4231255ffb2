// Runs the real tallowfort executable as a player or a script would, in a fresh folder per test.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tf::app_test {

namespace fs = std::filesystem;

struct Outcome {
    int status;
    std::string output;  // stdout, and stderr too unless it was kept apart
    std::string errors;  // stderr, when kept apart
};

inline std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A window keeps the pictures it paints in the per-user cache folder: the runs here keep theirs
// in a folder of this test program's own, gone when it ends, and never in the real home.
inline const std::string& PictureCacheForRuns() {
    struct Folder {
        fs::path path = fs::temp_directory_path() / ("tallowfort-app-cache-" + std::to_string(getpid()));
        ~Folder() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Folder folder;
    static const std::string text = folder.path.string();
    return text;
}

// `errorsTo` empty: stderr joins stdout in `output`; else stderr goes to that file and `errors`.
inline Outcome Tallowfort(const std::string& args, const std::string& env = "",
                          const fs::path& errorsTo = {}) {
    const std::string redirect = errorsTo.empty() ? " 2>&1" : " 2>'" + errorsTo.string() + "'";
    std::string cmd = "XDG_CACHE_HOME='" + PictureCacheForRuns() + "' " + env + " " +
                      std::string(TF_TALLOWFORT_EXE) + " " + args + redirect;
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (p && fgets(buf, sizeof buf, p)) out += buf;
    int rc = p ? pclose(p) : -1;
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out, errorsTo.empty() ? "" : Slurp(errorsTo)};
}

inline size_t Lines(const std::string& text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir = fs::temp_directory_path() / ("tallowfort-app-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Dir() const { return dir.string(); }
    fs::path dir;
};

}  // namespace tf::app_test
