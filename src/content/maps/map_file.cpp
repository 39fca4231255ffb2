/*
 * Turns a map's JSON document into a MapData, or into a list of problems saying where and why it
 * was refused. ReadMapFile loads the document and hands it to ParseMapJson, which takes the
 * top-level keys in turn. Nested objects go to small readers that each wrap their value in a
 * FieldReader, check ranges and refuse unknown keys. The steps run through Collect so that one bad
 * key does not hide the next, and the map is handed over only when no problem was recorded.
 * Whether a well-formed map can be played is judged by MapRuleProblems.
 */
#include "content/maps/map_file.h"

#include <array>

#include "content/content_json.h"
#include "content/maps/map_followers_file.h"

namespace tf {
namespace {

constexpr float kPointLimit = kMapPointLimit;

// ThemeAt's message spells these names out by hand, so a new theme has to be added in both places.
constexpr std::array<std::pair<const char*, TerrainTheme>, 4> kThemes{{
    {"Grass", TerrainTheme::Grass},
    {"Desert", TerrainTheme::Desert},
    {"Snow", TerrainTheme::Snow},
    {"Night", TerrainTheme::Night},
}};

// Names match exactly, case included: "grass" is refused. A value that is not a string equals none
// of the names and ends in the same message.
TerrainTheme ThemeAt(const nlohmann::json& value, const std::string& path) {
    for (const auto& [name, theme] : kThemes)
        if (value == name) return theme;
    // FailAt must not return: the function has no value to give after this line.
    FailAt(path, "must be one of \"Grass\", \"Desert\", \"Snow\", \"Night\" (got " + ShownValue(value) + ")");
}

MapRoad RoadAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapRoad road;
    if (const nlohmann::json* points = fields.Find("points"))
        road.points = PointsAt(*points, fields.PathOf("points"), kPointLimit);
    // The fallback -1 lies outside the accepted range 0 to 1000, so a negative holder means that
    // the key was left out. Whether the index names an existing holder is checked later, by
    // CheckRoads.
    road.holder = IntField(fields, "holder", -1, 0, 1000);
    road.isSea = BoolField(fields, "isSea", false);
    // An empty "points" list counts as none. A road may carry both keys; ControlPoints then
    // prefers the holder.
    if (road.points.empty() && road.holder < 0) FailAt(path, "needs \"points\" or a shared \"holder\"");
    fields.RejectUnknownKeys();
    return road;
}

ParameterSortEnemy EntryAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    ParameterSortEnemy entry;
    // The wide range only bounds the number. CheckWaves compares it with the enemy kinds that
    // exist.
    entry.enemySort = IntAt(fields.Require("enemySort"), fields.PathOf("enemySort"), -1000000, 1000000);
    entry.numberEnemy = IntAt(fields.Require("numberEnemy"), fields.PathOf("numberEnemy"), 1, 100000);
    // Land enemies of an entry start (interval - 0.248) s apart: a shorter interval would start
    // each one before the last.
    entry.timeAppearEnemy =
        static_cast<float>(fields.Number("timeAppearEnemy", kTimeCallOneEnemyDefault, 0.25, 60));
    fields.RejectUnknownKeys();
    return entry;
}

// Adds one wave to the table for each element of the list, and reports each bad wave or entry by
// itself. A failure in entry 0 of a wave still lets entry 1 be read, so a single run shows both.
void ReadWaves(const nlohmann::json& value, const std::string& path, WaveTable& table,
               std::vector<std::string>& problems) {
    const nlohmann::json& waves = ListAt(value, path);
    for (size_t w = 0; w < waves.size(); ++w) {
        // The wave is added before it is parsed, so table positions match JSON positions even
        // after a failure. The reference stays valid because the table does not grow again until
        // the next round.
        LisParaInWave& wave = table.parameterMap.emplace_back();
        Collect(problems, [&] {
            FieldReader fields(waves[w], IndexPath(path, w));
            const std::string listPath = fields.PathOf("lisEnemySortInWave");
            const nlohmann::json& entries = ListAt(fields.Require("lisEnemySortInWave"), listPath);
            // The only known key has been looked up by now, so a stray key is reported before the
            // entries are read.
            fields.RejectUnknownKeys();
            for (size_t i = 0; i < entries.size(); ++i)
                Collect(problems, [&] {
                    wave.lisEnemySortInWave.push_back(EntryAt(entries[i], IndexPath(listPath, i)));
                });
        });
    }
}

MapSubway SubwayAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapSubway subway;
    subway.center = PointAt(fields.Require("center"), fields.PathOf("center"), kPointLimit);
    subway.size = SizeField(fields, "size", subway.size, kPointLimit);
    fields.RejectUnknownKeys();
    return subway;
}

MapNight NightAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapNight night;
    night.isStartNight = BoolField(fields, "isStartNight", night.isStartNight);
    // A fade moves the alpha by speedColor a frame: 0 would never end.
    night.speedColor = static_cast<float>(fields.Number("speedColor", night.speedColor, 0.001, 1));
    fields.RejectUnknownKeys();
    return night;
}

// Keys left out get seed 1, density 1, no water and the default theme of MapScenery.
MapScenery SceneryAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapScenery scenery;
    if (const nlohmann::json* theme = fields.Find("theme"))
        scenery.theme = ThemeAt(*theme, fields.PathOf("theme"));
    // The lower bound of 0 keeps the cast to unsigned from wrapping a negative seed into a huge
    // one.
    scenery.seed = static_cast<uint32_t>(IntField(fields, "seed", 1, 0, 1000000000));
    scenery.decorationDensity = static_cast<float>(fields.Number("decorationDensity", 1, 0, 4));
    if (const nlohmann::json* water = fields.Find("water")) {
        const std::string waterPath = fields.PathOf("water");
        const nlohmann::json& list = ListAt(*water, waterPath);
        for (size_t i = 0; i < list.size(); ++i) {
            scenery.water.push_back(PointsAt(list[i], IndexPath(waterPath, i), kPointLimit));
            // Fewer than three points enclose no area. The outline is already in the list here,
            // but the failure abandons the whole scenery.
            if (scenery.water.back().size() < 3)
                FailAt(IndexPath(waterPath, i), "an outline needs 3 points or more");
        }
    }
    fields.RejectUnknownKeys();
    return scenery;
}

// The air-strike lesson checks at entry 2 of the check points, and the mine's hand goes to the
// drop one past the check point that called it.
constexpr size_t kTutorialCheckPoints = 3;

// Reads the four required parts first and compares their sizes afterwards, since the length
// handDrops needs depends on checkPoints.
MapTutorial TutorialAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapTutorial t;
    t.position = PointAt(fields.Require("position"), fields.PathOf("position"), kPointLimit);
    t.putSpots = PointsAt(fields.Require("putSpots"), fields.PathOf("putSpots"), kPointLimit);
    t.checkPoints = PointsAt(fields.Require("checkPoints"), fields.PathOf("checkPoints"), kPointLimit);
    t.handDrops = PointsAt(fields.Require("handDrops"), fields.PathOf("handDrops"), kPointLimit);
    t.radiusCheckEnemy = static_cast<float>(fields.Number("radiusCheckEnemy", t.radiusCheckEnemy, 0.1, 5));
    if (t.putSpots.empty()) FailAt(fields.PathOf("putSpots"), "needs at least one spot");
    if (t.checkPoints.size() < kTutorialCheckPoints)
        FailAt(fields.PathOf("checkPoints"), "needs at least 3 points (entry 2 is the air strike's)");
    // With 3 check points the last one has index 2 and its drop is index 3, so 4 drops are the
    // least that will do.
    if (t.handDrops.size() < t.checkPoints.size() + 1)
        FailAt(fields.PathOf("handDrops"),
               "needs one point more than checkPoints (" + std::to_string(t.checkPoints.size() + 1) + ")");
    fields.RejectUnknownKeys();
    return t;
}

Vec2 CameraRectAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    // Braces evaluate their items from left to right, so when both numbers are missing it is
    // halfWidth that gets reported.
    const Vec2 half{static_cast<float>(fields.RequiredNumber("halfWidth", 0.01, kPointLimit)),
                    static_cast<float>(fields.RequiredNumber("halfHeight", 0.01, kPointLimit))};
    fields.RejectUnknownKeys();
    return half;
}

}  // namespace

// Gives the points that shape road r, which must be a valid index. A road with holder 0 gets
// holders[0], so several roads can share one list. A holder beyond the list falls back to the
// road's own points, which may be empty. The result refers into this map and lasts only as long as
// that list is left alone.
const std::vector<Vec2>& MapData::ControlPoints(size_t r) const {
    const MapRoad& road = roads[r];
    if (road.holder >= 0 && static_cast<size_t>(road.holder) < holders.size()) return holders[road.holder];
    return road.points;
}

// Fills a local MapData and moves it into the result at the end, so a caller never sees a
// half-read map: either data is set, or problems says why not.
MapFile ParseMapJson(const nlohmann::json& doc) {
    MapFile file;
    MapData data;
    std::vector<std::string>& problems = file.problems;
    // Everything below looks up keys, which only an object has, so any other document stops here
    // with a single problem.
    if (!doc.is_object()) {
        problems.push_back("the file must hold one JSON object (got " + ShownValue(doc) + ")");
        return file;
    }
    FieldReader fields(doc, "");
    Collect(problems, [&] { data.title = StringField(fields, "title", ""); });
    Collect(problems, [&] { data.setMoney = IntField(fields, "setMoney", data.setMoney, 0, 1000000); });
    Collect(problems,
            [&] { data.timeNextWave = IntField(fields, "timeNextWave", data.timeNextWave, 1, 60); });
    Collect(problems,
            [&] { data.isTurnAutomatic = BoolField(fields, "isTurnAutomatic", data.isTurnAutomatic); });
    Collect(problems, [&] { data.isMapBonus = BoolField(fields, "isMapBonus", data.isMapBonus); });
    // Below 0.02 the road set would silently use 0.44 instead.
    Collect(problems,
            [&] { data.epsilon = static_cast<float>(fields.Number("epsilon", data.epsilon, 0.02, 1)); });
    Collect(problems, [&] {
        if (const nlohmann::json* rect = fields.Find("cameraRect"))
            data.cameraRect = CameraRectAt(*rect, "cameraRect");
    });
    ReadList(fields, "roads", true, data.roads, problems, RoadAt);
    ReadList(fields, "holders", false, data.holders, problems,
             [](const nlohmann::json& v, const std::string& p) { return PointsAt(v, p, kPointLimit); });
    ReadList(fields, "buildSpots", true, data.buildSpots, problems,
             [](const nlohmann::json& v, const std::string& p) { return PointAt(v, p, kPointLimit); });
    ReadList(fields, "subways", false, data.subways, problems, SubwayAt);
    Collect(problems, [&] {
        if (const nlohmann::json* night = fields.Find("night")) data.night = NightAt(*night, "night");
    });
    Collect(problems, [&] {
        if (const nlohmann::json* scenery = fields.Find("scenery"))
            data.scenery = SceneryAt(*scenery, "scenery");
    });
    // Shares this reader, so that the keys looked up there are known by the time unknown ones are
    // refused.
    ReadMapFollowers(fields, data, problems);
    Collect(problems, [&] {
        if (const nlohmann::json* tutorial = fields.Find("tutorial"))
            data.tutorial = TutorialAt(*tutorial, "tutorial");
    });
    Collect(problems,
            [&] { ReadWaves(fields.Require("parameterMap"), "parameterMap", data.waves, problems); });
    // Has to come after every lookup on this reader, those of ReadMapFollowers included; a key
    // read later would be refused as unknown.
    Collect(problems, [&] { fields.RejectUnknownKeys(); });
    if (problems.empty()) file.data = std::move(data);
    return file;
}

MapFile ReadMapFile(const std::string& file) {
    MapFile out;
    // Without a document, data stays unset and problems keeps what ReadJsonFile put there.
    if (std::optional<nlohmann::json> doc = ReadJsonFile(file, out.problems)) out = ParseMapJson(*doc);
    return out;
}

}  // namespace tf
