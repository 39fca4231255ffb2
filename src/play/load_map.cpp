/*
 * Reads and checks the enemy file and one map file, then registers both in the world or refuses
 * the map. LoadMap gathers the problems of both files first and registers nothing if there is one,
 * so a refused map leaves no templates behind. ReadCheckedMap does the map's share and can be used
 * without a world.
 */
#include "play/load_map.h"

#include <cstdio>
#include <filesystem>

#include "level/game_data.h"
#include "platform/core/log.h"

namespace tf {
namespace {

void AddProblems(MapLoadResult& result, const std::string& file, const std::vector<std::string>& problems) {
    for (const std::string& p : problems) result.problems.push_back(file + ": " + p);
}

}  // namespace

std::string MapFilePath(const std::string& dataDir, int n) {
    char name[32];
    // The number is padded to at least two digits: 7 gives map07.json.
    std::snprintf(name, sizeof name, "map%02d.json", n);
    return dataDir + "/maps/" + name;
}

// With maps 1, 2 and 4 present the count is 2. A file system error reads as a missing file and
// ends the count instead of throwing.
int CountMapFiles(const std::string& dataDir) {
    int n = 0;
    std::error_code ignored;
    while (std::filesystem::exists(MapFilePath(dataDir, n + 1), ignored)) ++n;
    return n;
}

MapSlot SlotOfMap(int n) {
    return n == GameData::GetMapBonusIndex() ? MapSlot::bonus : MapSlot::regular;
}

MapFile ReadCheckedMap(const std::string& file, const EnemyData& enemies, MapSlot slot) {
    MapFile map = ReadMapFile(file);
    if (map.data && enemies.problems.empty())
        map.problems = MapRuleProblems(*map.data, enemies.Counts(), slot);
    // Problems from reading and from the rules both drop the data, so a map that is still set has
    // passed each check that ran.
    if (!map.problems.empty()) map.data.reset();
    return map;
}

MapLoadResult LoadMap(const std::string& dataDir, int n, World& world, const MapBuildOptions& options) {
    MapLoadResult result;
    result.templateName = MapTemplateName(n);
    const std::string enemiesFile = EnemiesDataPath(dataDir);
    const EnemyData enemies = ReadEnemiesFile(enemiesFile);
    AddProblems(result, enemiesFile, enemies.problems);

    const std::string mapFile = MapFilePath(dataDir, n);
    const MapFile map = ReadCheckedMap(mapFile, enemies, SlotOfMap(n));
    AddProblems(result, mapFile, map.problems);

    if (!result.problems.empty()) {
        // One line says why; the log file keeps every problem, and the content check lists them.
        for (const std::string& p : result.problems) log::Record(p);
        // The list is not empty here, so the subtraction cannot wrap; three problems give "and 2
        // more problems".
        const size_t more = result.problems.size() - 1;
        result.refusal = "map " + std::to_string(n) + " cannot be played: " + result.problems.front();
        if (more > 0)
            result.refusal += " (and " + std::to_string(more) + " more problem" + (more > 1 ? "s" : "") +
                              "; tallowfort --check-content " + dataDir + " lists them all)";
        log::Error(result.refusal);
        return result;
    }
    // The enemies go first: the map template refers to them by name and needs them registered by
    // the time it is built.
    RegisterEnemies(world, enemies);
    RegisterMapTemplate(world, result.templateName, *map.data,
                        {enemies.LandTemplateNames(), enemies.BoatTemplateNames()}, options);
    result.ok = true;
    result.setMoney = map.data->setMoney;
    result.tutorial = map.data->tutorial;
    return result;
}

}  // namespace tf
