/*
 * Ranks the source folders in one fixed list and reports each quoted include that points from a
 * lower folder to a higher one. IncludeProblems first names the folders that have no rank, then
 * scans the source files line by line, turning folder names into ranks with Height. It works on
 * plain text without preprocessing, so an include inside a disabled #if branch counts as well.
 */
#include "layers/include_order.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace tf::layers {

namespace fs = std::filesystem;

const std::vector<std::string>& FolderOrder() {
    static const std::vector<std::string> order = {
        "platform", "roads",    "content", "presentation", "progress", "sound",
        "level",    "online",   "enemies", "firecrackers", "camera",   "items",
        "gift",     "tutorial", "play",    "menu",         "app",
    };
    return order;
}

namespace {

// The index in the list is the rank: content is 2 and level is 6, so content may not include
// level. An unplaced folder gets -1, which callers must test for.
int Height(const std::string& folder) {
    const auto& order = FolderOrder();
    const auto it = std::find(order.begin(), order.end(), folder);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

}  // namespace

std::vector<std::string> IncludeProblems(const fs::path& srcRoot) {
    std::vector<std::string> problems;
    // Directory iteration has no fixed order; the set sorts the names, so the report is the same
    // on each run.
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(srcRoot))
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    for (const std::string& folder : folders)
        if (Height(folder) < 0) problems.push_back(folder + "/: not in the folder order");

    // Group 1 is the whole path, group 2 its first folder. An include without a slash doesn't
    // match.
    static const std::regex kInclude(R"(^\s*#\s*include\s*"(([^/"]+)/[^"]*)\")");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(srcRoot))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, srcRoot);
        // For a file directly in srcRoot this is the file's own name, which has no rank, so its
        // includes are not judged.
        const std::string own = relative.begin()->string();
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude) || !folders.count(m[2].str())) continue;
            const std::string target = m[2].str();
            if (Height(own) >= 0 && Height(target) > Height(own))
                problems.push_back(relative.generic_string() + ":" + std::to_string(number) +
                                   ": includes \"" + m[1].str() + "\", but " + target + " is above " + own);
        }
    }
    return problems;
}

}  // namespace tf::layers
