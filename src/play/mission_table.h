// The mission table of the unlock rule, read from data/missions.json:
//
//   {"missionStar": [0, 5, 8, 12, ...]}
//
// exactly 100 whole numbers; entry k - 1 is the total of stars that maps 1..k must hold before
// map k + 1 opens. An entry can never ask for more than maps 1..k can hold (5 stars each), or
// the next map could never open.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tf {

inline constexpr int kMissionTableEntries = 100;
using MissionTable = std::array<int, kMissionTableEntries>;

struct MissionTableLoad {
    std::optional<MissionTable> table;  // empty when anything was wrong
    std::vector<std::string> problems;  // each "<file>: <JSON path>: <reason>"
};

std::string MissionTablePath();
// Every problem of the file, each also logged as an error line; the table only when there is none.
MissionTableLoad LoadMissionTable(const std::string& path = MissionTablePath());
// What the game plays by when the file was refused: five stars on every map reached, the most
// any entry may ask, so a broken file never opens a map earlier than designed and never locks
// the player out for good.
MissionTable StrictestMissionTable();
// The game's table, read once per process; the strictest one when the file was refused.
const MissionTable& GameMissionTable();

}  // namespace tf
