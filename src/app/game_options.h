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
};

void AddGameOptions(CommandLine& cl, GameOptions& out);
// Writes "Map" and "LevelMap" as choosing them in the Menu would.
void ApplyChoice(const GameOptions& o);

}  // namespace tf::app
