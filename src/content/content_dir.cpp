/*
 * Keeps one process-wide folder string, built from TF_DATA_ROOT on first use and replaced by a
 * later set.
 */
#include "content/content_dir.h"

namespace tf {

namespace {
std::string& Dir() {
    static std::string dir = TF_DATA_ROOT;
    return dir;
}
}  // namespace

const std::string& ContentDir() {
    return Dir();
}

// A lone "/" survives, since stripping stops at one character.
void SetContentDir(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    Dir() = std::move(dir);
}

}  // namespace tf
