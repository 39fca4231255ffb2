// Reading a map file. The file is one JSON object:
//
//   {"title": "Riverside", "setMoney": 200, "timeNextWave": 8,
//    "isTurnAutomatic": true, "isMapBonus": false, "epsilon": 0.3,
//    "roads": [{"points": [[-5.1, 1.2], [-2, 0.8], [3.5, -0.4]], "isSea": false},
//              {"holder": 0}],
//    "holders": [[[x, y], ...]],
//    "buildSpots": [[-3.0, 0.2], ...],
//    "subways": [{"center": [0.5, -0.3], "size": [1.0, 0.7]}],
//    "night": {"isStartNight": true, "speedColor": 0.01},
//    "scenery": {"theme": "Grass", "seed": 7, "decorationDensity": 1, "water": [[[x, y], ...]]},
//    "parameterMap": [{"lisEnemySortInWave": [{"enemySort": 1, "numberEnemy": 6,
//                                              "timeAppearEnemy": 1.2}]}]}
//
// "roads", "buildSpots" and "parameterMap" are required; every other key may be left out (the
// defaults of MapData stay; no "night" means no overlay). An unknown key is a problem.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/maps/map_data.h"

namespace tf {

struct MapFile {
    std::optional<MapData> data;        // set when the format holds (the content rules may still fail)
    std::vector<std::string> problems;  // "<JSON path>: <reason>"
};

MapFile ParseMapJson(const nlohmann::json& doc);
MapFile ReadMapFile(const std::string& file);

}  // namespace tf
