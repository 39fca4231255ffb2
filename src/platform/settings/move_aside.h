// Keeping a damaged file for inspection instead of deleting the player's data.
#pragma once

#include <string>

namespace tf {

struct MovedAside {
    bool ok = false;
    std::string destination;  // <path>.corrupt-<n> when ok
    std::string problem;      // why the move failed
};

// Renames path (file or folder), and an SQLite log or journal next to it, to the first
// <path>.corrupt-<n> (n = 1, 2, ...) that does not exist yet, so an earlier copy is never lost.
MovedAside MoveAside(const std::string& path);

}  // namespace tf
