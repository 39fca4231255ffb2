// Loading one map for play: the enemy kinds and the map file are read and checked, and only
// when both are sound are the enemy templates and the map template registered. A map whose data
// is wrong is never built; the problems say why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/map_file.h"
#include "content/maps/map_rules.h"
#include "enemies/enemies_data.h"
#include "platform/core/world.h"
#include "play/map_template.h"

namespace tf {

struct MapLoadResult {
    bool ok = false;
    std::string templateName;             // MapTemplateName(n), registered when ok
    int setMoney = 0;                     // the map's start money
    std::optional<MapTutorial> tutorial;  // where the map's tutorial looks and points, if it teaches
    // "<file>: <JSON path>: <reason>", each kept in the log file.
    std::vector<std::string> problems;
    // The refusal in one line, as logged as an error: "map 3 cannot be played: <first problem>
    // (and N more ...)". Empty when ok.
    std::string refusal;
};

// Map n's file under a data folder: "<dataDir>/maps/map03.json" for n = 3.
std::string MapFilePath(const std::string& dataDir, int n);

// Map files present from map 1 on, without a gap: the maps the game can build.
int CountMapFiles(const std::string& dataDir);

// Map n's place in the campaign: the bonus map's number has the bonus rules.
MapSlot SlotOfMap(int n);

// The map file read and checked against its format and against the content rules for these
// enemy kinds and its slot (the rules wait while the enemy data has problems of its own); `data`
// is set only when nothing is wrong.
MapFile ReadCheckedMap(const std::string& file, const EnemyData& enemies, MapSlot slot = MapSlot::regular);

MapLoadResult LoadMap(const std::string& dataDir, int n, World& world, const MapBuildOptions& options = {});

}  // namespace tf
