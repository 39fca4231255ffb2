// The game's own command-line options, next to the engine's.
#pragma once

#include <optional>
#include <string>

#include "platform/app/command_line.h"

namespace tf::app {

struct GameOptions {
    std::optional<int> map;                   // --map N: play map N directly
    std::optional<int> difficulty;            // --difficulty: an EnumLevelMap value
    std::optional<std::string> autoplay;      // --autoplay [idle]: "" plays, "idle" only calls waves
    std::optional<std::string> checkContent;  // --check-content [DIR]
    std::optional<std::string> session;       // --session DIR: a scripted player's session
    std::optional<std::string> script;        // --script FILE: a player script
    std::optional<std::string> content;       // --content DIR: designer data other than the shipped
    std::optional<std::string> cacheDir;      // --cache-dir DIR: where a window keeps painted pictures
    bool noRewards = false;                   // --no-rewards: no reward breaks, videos never ready
    std::optional<int> fps;                   // --fps N: windowed frames a second (0: uncapped)
    bool stats = false;                       // --stats: frame times as one JSON line at exit
};

// The settings entry that keeps the player's frame rate: absent (or -1) the display's, 0 uncapped.
inline constexpr const char* kFramesPerSecondKey = "FramesPerSecond";
inline constexpr int kMostFramesPerSecond = 1000;
// The frame rate to run at: --fps, else the settings entry (a bad stored value reads as the
// nearest valid one), else the display's.
int ChosenFrameRate(const GameOptions& o, int stored);

void AddGameOptions(CommandLine& cl, GameOptions& out);
// Options that cannot go together ("" when they can).
std::string CheckCombination(const GameOptions& o);
// Writes "Map" and "LevelMap" as choosing them in the Menu would. A map the player has not
// opened yet is refused: the reason is returned and "Map" is left as it was.
std::string ApplyChoice(const GameOptions& o);

}  // namespace tf::app
