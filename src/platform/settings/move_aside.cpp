/*
 * Renames a database and its companion files under one new base name, so they still belong
 * together.
 */
#include "platform/settings/move_aside.h"

#include <filesystem>
#include <system_error>

namespace tf {

namespace {
namespace fs = std::filesystem;

// The companions SQLite keeps next to a database; they belong to it and must move with it.
constexpr const char* kSuffixes[] = {"", "-wal", "-shm", "-journal"};

// symlink_status does not follow links, so a dangling link also counts as taken.
bool AnyExists(const std::string& base) {
    std::error_code ec;
    for (const char* suffix : kSuffixes)
        if (fs::exists(fs::symlink_status(base + suffix, ec))) return true;
    return false;
}
}  // namespace

MovedAside MoveAside(const std::string& path) {
    std::string destination;
    // The empty destination forces a first pass. A leftover companion alone, such as
    // x.corrupt-1-wal, makes the search go on to x.corrupt-2.
    for (int n = 1; destination.empty() || AnyExists(destination); ++n)
        destination = path + ".corrupt-" + std::to_string(n);
    for (const char* suffix : kSuffixes) {
        std::error_code ec;
        // Companions are often absent; that is no failure.
        if (!fs::exists(fs::symlink_status(path + suffix, ec))) continue;
        fs::rename(path + suffix, destination + suffix, ec);
        if (ec)
            return {false, "",
                    "cannot rename " + path + suffix + " to " + destination + suffix + ": " + ec.message()};
    }
    return {true, destination, ""};
}

}  // namespace tf
