#include "app/check_content.h"

#include <filesystem>
#include <set>
#include <vector>

#include "camera/camera_design.h"
#include "firecrackers/firecracker_tables_loader.h"
#include "gift/gift_design.h"
#include "items/item_design.h"
#include "level/game_data.h"
#include "level/level_design.h"
#include "menu/menu_design.h"
#include "platform/audio/clip_library.h"
#include "play/hud_cover_check.h"
#include "play/load_map.h"
#include "play/mission_table.h"
#include "sound/game_clips.h"
#include "tutorial/lesson_waves.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Map numbers past the bonus map are looked for up to here.
constexpr int kHighestMapNumber = 999;

// `file` empty: each problem names its file already.
void Report(std::ostream& out, int& count, const std::string& file,
            const std::vector<std::string>& problems) {
    for (const std::string& p : problems) out << (file.empty() ? "" : file + ": ") << p << "\n";
    count += static_cast<int>(problems.size());
}

struct NumberedMapFile {
    int number;
    std::string path;
};

// The map files in play order: every number from 1 to the bonus map's (the Menu's marker plays
// it), and any later one. The Play scene counts the files from 1, so a missing number would
// silently cut the campaign short there: it is named, a run of missing numbers in one line.
// Files in the folder that are not maps in sequence are reported too.
std::vector<NumberedMapFile> MapFiles(const std::string& dataDir, std::ostream& out, int& count) {
    const std::string folder = dataDir + "/maps";
    std::error_code error;
    std::set<std::string> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        present.insert(entry.path().filename().string());
    if (error) {
        Report(out, count, folder, {"cannot be read (" + error.message() + ")"});
        return {};
    }
    auto name = [&](int n) { return fs::path(MapFilePath(dataDir, n)).filename().string(); };
    int last = GameData::GetMapBonusIndex();
    for (int n = last + 1; n <= kHighestMapNumber; ++n)
        if (present.count(name(n))) last = n;
    std::vector<NumberedMapFile> files;
    for (int n = 1; n <= last; ++n) {
        if (present.erase(name(n))) {
            files.push_back({n, MapFilePath(dataDir, n)});
            continue;
        }
        int end = n;
        while (end < last && !present.count(name(end + 1))) ++end;
        const std::string through = end > n ? " (and every map after it through " + name(end) + ")" : "";
        Report(out, count, MapFilePath(dataDir, n),
               {"missing" + through + "; the game plays maps 1 to " + std::to_string(last) +
                " numbered without gaps, map " + std::to_string(GameData::GetMapBonusIndex()) +
                " the bonus map"});
        n = end;
    }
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
    const std::vector<NumberedMapFile> files = MapFiles(dataDir, out, count);
    for (const NumberedMapFile& file : files) {
        const MapFile map = ReadCheckedMap(file.path, enemies, SlotOfMap(file.number));
        Report(out, count, file.path, map.problems);
        if (file.number == 1) Report(out, count, file.path, TeachingMapProblems(map, enemies));
        if (map.data) Report(out, count, file.path, FieldUnderHudProblems(*map.data));
    }
    const std::string missionsFile = dataDir + "/missions.json";
    Report(out, count, "", LoadMissionTable(missionsFile).problems);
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
    // Both loaders name their file in every problem.
    const std::string firecrackersFile = dataDir + "/firecrackers.json";
    Report(out, count, "", LoadFirecrackerTables(firecrackersFile).problems);
    const std::string soundsFile = dataDir + "/sounds.json";
    ClipLibrary clips;
    Report(out, count, "", GameClips::Load(clips, soundsFile).errors);
    out << "checked " << enemiesFile << ", " << missionsFile
        << ", the level, Menu, gift, camera, item, firecracker and sound files and " << files.size()
        << " map file(s): " << count << " problem(s)\n";
    return count;
}

}  // namespace tf
