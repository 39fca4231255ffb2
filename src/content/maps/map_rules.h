// The content rules a map must keep beyond its file format: without them the game would crash,
// hang, never end a level or lay the map out off screen. Each problem reads
// "<JSON path>: <reason>".
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_data.h"

namespace tf {

// What the enemy data offers the wave controller: land kinds 1..land (its gameObjectMove) and
// `boats` boat templates (its obj_Sea).
struct EnemyKinds {
    int land = 0;
    int boats = 0;
};

// Which place of the campaign a map file fills: the bonus map alone plays by the bonus rules.
enum class MapSlot { regular, bonus };

std::vector<std::string> MapRuleProblems(const MapData& map, const EnemyKinds& kinds,
                                         MapSlot slot = MapSlot::regular);

}  // namespace tf
