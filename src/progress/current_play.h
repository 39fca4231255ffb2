// What kind of play is under way. Static: it lives for the running process and starts from
// these values at each launch; the Menu sets it when a map is chosen.
#pragma once

namespace tf {

struct CurrentPlay {
    CurrentPlay() = delete;
    // Gcoin and money multiplier of the current play: 1 ordinary, 2 bonus map, other values a
    // gift play.
    static inline int xGcoin = 1;
    // Difficulty factor, 1 normal, 2 hard, 3 very hard: scales start money, enemy health and
    // Gcoin, and picks the set of progress keys.
    static inline int levelGcoin = 1;
};

// What the player reads for a difficulty factor: "Normal", "Hard" or "Very hard" (anything
// outside 2..3 reads "Normal").
const char* DifficultyTitle(int levelGcoin);

}  // namespace tf
