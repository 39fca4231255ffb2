/*
 * Maps a difficulty factor to its display title; 0 or 4 reads Normal.
 */
#include "progress/current_play.h"

namespace tf {

const char* DifficultyTitle(int levelGcoin) {
    switch (levelGcoin) {
        case 2:
            return "Hard";
        case 3:
            return "Very hard";
        default:
            return "Normal";
    }
}

}  // namespace tf
