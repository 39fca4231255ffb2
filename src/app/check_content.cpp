#include "app/check_content.h"

#include <filesystem>
#include <set>
#include <vector>

#include "camera/camera_design.h"
#include "gift/gift_design.h"
#include "items/item_design.h"
#include "level/level_design.h"
#include "menu/menu_design.h"
#include "play/hud_cover_check.h"
#include "play/load_map.h"
#include "play/mission_table.h"
#include "tutorial/lesson_waves.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

void Report(std::ostream& out, int& count, const std::string& file,
            const std::vector<std::string>& problems) {
    for (const std::string& p : problems) out << file << ": " << p << "\n";
    count += static_cast<int>(problems.size());
}

// The map files in play order; files that are not maps are reported.
std::vector<std::string> MapFiles(const std::string& dataDir, std::ostream& out, int& count) {
    const std::string folder = dataDir + "/maps";
    std::error_code error;
    std::set<std::string> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        present.insert(entry.path().filename().string());
    if (error) {
        Report(out, count, folder, {"cannot be read (" + error.message() + ")"});
        return {};
    }
    std::vector<std::string> files;
    for (int n = 1; present.erase(fs::path(MapFilePath(dataDir, n)).filename().string()); ++n)
        files.push_back(MapFilePath(dataDir, n));
    if (files.empty()) Report(out, count, MapFilePath(dataDir, 1), {"missing; maps are numbered from 1"});
    for (const std::string& stray : present)
        Report(out, count, folder + "/" + stray,
               {"is not a map file in sequence (map01.json, map02.json, ... without gaps)"});
    return files;
}

// The first map teaches: it must say where its lessons look and point, and its waves must bring
// what every lesson waits for, or a new player is held by a lesson that never comes.
std::vector<std::string> TeachingMapProblems(const MapFile& map, const EnemyData& enemies) {
    if (!map.data || !enemies.problems.empty()) return {};  // already reported
    if (!map.data->tutorial) return {"tutorial: missing; map 1 teaches the game"};
    return LessonWaveProblems(map.data->waves, enemies.kinds);
}

}  // namespace

int CheckContent(const std::string& dataDir, std::ostream& out) {
    int count = 0;
    const std::string enemiesFile = EnemiesDataPath(dataDir);
    const EnemyData enemies = ReadEnemiesFile(enemiesFile);
    Report(out, count, enemiesFile, enemies.problems);
    const std::vector<std::string> files = MapFiles(dataDir, out, count);
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        const MapFile map = ReadCheckedMap(file, enemies, SlotOfMap(static_cast<int>(i) + 1));
        Report(out, count, file, map.problems);
        if (i == 0) Report(out, count, file, TeachingMapProblems(map, enemies));
        if (map.data) Report(out, count, file, FieldUnderHudProblems(*map.data));
    }
    const std::string missionsFile = dataDir + "/missions.json";
    const MissionTableLoad missions = LoadMissionTable(missionsFile);
    for (const std::string& p : missions.problems) out << p << "\n";  // each names its file
    count += static_cast<int>(missions.problems.size());
    const std::pair<const char*, std::string (*)(const std::string&)> designs[] = {
        {"level.json", LevelDesignProblem},
        {"menu.json", MenuDesignProblem},
        {"gift.json", GiftDesignProblem},
        {"camera.json", CameraDesignProblem},
        {"items.json", ItemDesignProblem}};
    for (const auto& [name, problemOf] : designs) {
        const std::string file = dataDir + "/" + name;
        if (const std::string problem = problemOf(file); !problem.empty())
            Report(out, count, file, {problem});
    }
    out << "checked " << enemiesFile << ", " << missionsFile
        << ", the level, Menu, gift, camera and item files and " << files.size() << " map file(s): " << count
        << " problem(s)\n";
    return count;
}

}  // namespace tf
