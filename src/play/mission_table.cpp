/*
 * Turns the mission file into a table that is either wholly valid or absent, with the strictest
 * table standing in when it is absent. Problems from reading and from parsing end up in one list,
 * and a single entry there is enough to refuse the file.
 */
#include "play/mission_table.h"

#include "content/content_dir.h"
#include "content/content_json.h"
#include "platform/core/log.h"

namespace tf {
namespace {

constexpr int kStarsPerMap = 5;
constexpr const char* kKey = "missionStar";

MissionTable Parse(const nlohmann::json& root) {
    FieldReader fields(root, "");
    const nlohmann::json& list = ListAt(fields.Require(kKey), kKey);
    // Checked before the loop, which indexes the list by the table's size and relies on both being
    // equally long.
    if (list.size() != kMissionTableEntries)
        FailAt(kKey, "must hold " + std::to_string(kMissionTableEntries) + " entries (got " +
                         std::to_string(list.size()) + ")");
    MissionTable table{};
    // Index i covers maps 1 to i + 1, so the ceiling grows with it: index 0 allows up to 5, index
    // 2 up to 15.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = IntAt(list[i], IndexPath(kKey, i), 0, kStarsPerMap * static_cast<int>(i + 1));
    fields.RejectUnknownKeys();
    return table;
}

}  // namespace

std::string MissionTablePath() {
    return ContentDir() + "/missions.json";
}

MissionTableLoad LoadMissionTable(const std::string& path) {
    MissionTableLoad load;
    std::vector<std::string> problems;
    if (std::optional<nlohmann::json> doc = ReadJsonFile(path, problems))
        Collect(problems, [&] { load.table = Parse(*doc); });
    for (const std::string& p : problems) {
        load.problems.push_back(path + ": " + p);
        log::Error(load.problems.back() +
                   "; until it is mended, every map reached needs 5 stars before the next one opens");
    }
    if (!load.problems.empty()) load.table.reset();
    return load;
}

MissionTable StrictestMissionTable() {
    MissionTable table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = kStarsPerMap * static_cast<int>(i + 1);
    return table;
}

const MissionTable& GameMissionTable() {
    // The static is filled on the first call, so later changes to the file take effect only after
    // a restart.
    static const MissionTable table = LoadMissionTable().table.value_or(StrictestMissionTable());
    return table;
}

}  // namespace tf
