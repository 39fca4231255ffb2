// The names of the pauses owned by the Play-scene controls and the end of a level. Only the
// type that paused the game can resume it.
#pragma once

namespace tf {

struct PauseType {
    static constexpr const char* buttonPause = "buttonPause";
    static constexpr const char* buttonSetting = "buttonSetting";
    static constexpr const char* endGame = "endGame";
};

}  // namespace tf
