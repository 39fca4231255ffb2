/*
 * Loads the enemy kinds from JSON, checks them as a set and registers a template for each.
 * ReadEnemiesFile first reads the shared looks, then has KindAt build each kind with those looks
 * copied in. Rules that span several kinds are checked in CheckKinds, and only if reading found no
 * problem. RegisterEnemies is a separate step, for data whose problem list is empty.
 */
#include "enemies/enemies_data.h"

#include <algorithm>
#include <set>

#include "content/art/game_art.h"
#include "content/content_json.h"
#include "content/maps/wave_table.h"

namespace tf {
namespace {

// Values given once at the top of the file and copied into every kind.
struct SharedLooks {
    std::string healthBarLook;
    std::string shadowLook;
    Vec3 healthBarOffset;
};

// Builds one kind from its JSON object; `path` is the prefix for messages about its fields. The
// kind number is not set here, since the caller knows the position in the list.
EnemySpec KindAt(const nlohmann::json& value, const std::string& path, const SharedLooks& shared) {
    FieldReader fields(value, path);
    EnemySpec layout;
    layout.name = StringField(fields, "name", "");
    layout.look = StringField(fields, "look", "");
    layout.heart = static_cast<float>(fields.RequiredNumber("heart", 1, 1e9));
    layout.speedMove = static_cast<float>(fields.RequiredNumber("speedMove", 0.1, 100));
    // The value already in `layout` is passed as the fallback, so an optional field left out of
    // the file keeps the default of EnemySpec.
    layout.speedRotation = static_cast<float>(fields.Number("speedRotation", layout.speedRotation, 0, 100));
    layout.timeWaitBoat = static_cast<float>(fields.Number("timeWaitBoat", layout.timeWaitBoat, 0, 60));
    layout.getMoney = IntField(fields, "getMoney", layout.getMoney, 0, 1000000);
    layout.timeBurn = static_cast<float>(fields.Number("timeBurn", layout.timeBurn, 0, 600));
    layout.radius = static_cast<float>(fields.Number("radius", layout.radius, 0.02, 2));
    layout.isBoat = BoolField(fields, "isBoat", false);
    if (const nlohmann::json* shadow = fields.Find("posShadow"))
        layout.posShadow = Vec3(PointAt(*shadow, fields.PathOf("posShadow"), 2));
    // Stands after the last field read; a new field has to be read above this line.
    fields.RejectUnknownKeys();
    layout.healthBarLook = shared.healthBarLook;
    layout.shadowLook = shared.shadowLook;
    layout.healthBarOffset = shared.healthBarOffset;
    return layout;
}

bool IsArtName(const std::string& name) {
    const std::vector<std::string>& names = GameArtNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void CheckLook(const std::string& look, const std::string& path, std::vector<std::string>& out) {
    if (!IsArtName(look)) out.push_back(path + ": \"" + look + "\" is not a picture of the game's art");
}

// Checks the rules that need the whole list: land and boat counts, unique names and the order of
// kinds. It adds every problem it finds instead of stopping at the first.
void CheckKinds(const EnemyData& data, const SharedLooks& shared, std::vector<std::string>& out) {
    CheckLook(shared.healthBarLook, "healthBarLook", out);
    CheckLook(shared.shadowLook, "shadowLook", out);
    if (data.Counts().land == 0) out.push_back("kinds: the waves need at least one land kind");
    if (data.Counts().land > kMaxEnemyKinds)
        out.push_back("kinds: " + std::to_string(data.Counts().land) +
                      " land kinds; the wave controller pools at most " + std::to_string(kMaxEnemyKinds));
    std::set<std::string> names;
    bool boatSeen = false;
    for (size_t k = 0; k < data.kinds.size(); ++k) {
        const EnemySpec& layout = data.kinds[k];
        const std::string path = IndexPath("kinds", k);
        for (const std::string& p : EnemySpecProblems(layout)) out.push_back(path + ": " + p);
        // The insert fails when the name is already in the set, so the later of two equal names is
        // the one reported. Empty names are skipped and do not count as duplicates.
        if (!layout.name.empty() && !names.insert(layout.name).second)
            out.push_back(path + ".name: \"" + layout.name + "\" names an earlier kind too");
        CheckLook(layout.look, path + ".look", out);
        if (boatSeen && !layout.isBoat)
            out.push_back(path +
                          ".isBoat: a land kind after a boat; the land kinds come first, numbered from 1");
        // Stays true after the first boat, so in the order land, boat, land the third entry,
        // kinds[2], is reported. A land kind there would have a kind number that no longer matches
        // its place among the land templates.
        boatSeen = boatSeen || layout.isBoat;
    }
}

// Keeps the file order. With the land kinds first, entry k - 1 of the land names is therefore kind
// k of a wave table.
std::vector<std::string> NamesWhere(const std::vector<EnemySpec>& kinds, bool boats) {
    std::vector<std::string> out;
    for (const EnemySpec& layout : kinds)
        if (layout.isBoat == boats) out.push_back(layout.name);
    return out;
}

}  // namespace

EnemyKinds EnemyData::Counts() const {
    const int boats = static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [](const EnemySpec& s) { return s.isBoat; }));
    return {static_cast<int>(kinds.size()) - boats, boats};
}

std::vector<std::string> EnemyData::LandTemplateNames() const {
    return NamesWhere(kinds, false);
}
std::vector<std::string> EnemyData::BoatTemplateNames() const {
    return NamesWhere(kinds, true);
}

std::string EnemiesDataPath(const std::string& dataDir) {
    return dataDir + "/enemies.json";
}

EnemyData ReadEnemiesFile(const std::string& file) {
    EnemyData data;
    std::optional<nlohmann::json> doc = ReadJsonFile(file, data.problems);
    if (!doc) return data;
    // Used for whichever shared fields the file leaves out.
    SharedLooks shared{"enemy.healthbar.fill", "enemy.shadow", Vec3(-0.22f, 0.3f)};
    Collect(data.problems, [&] {
        FieldReader fields(*doc, "");
        shared.healthBarLook = StringField(fields, "healthBarLook", shared.healthBarLook);
        shared.shadowLook = StringField(fields, "shadowLook", shared.shadowLook);
        if (const nlohmann::json* offset = fields.Find("healthBarOffset"))
            shared.healthBarOffset = Vec3(PointAt(*offset, "healthBarOffset", 2));
        const nlohmann::json& kinds = ListAt(fields.Require("kinds"), "kinds");
        // Covers the top-level keys; each kind checks its own keys in KindAt.
        fields.RejectUnknownKeys();
        for (size_t k = 0; k < kinds.size(); ++k)
            Collect(data.problems, [&] {
                data.kinds.push_back(KindAt(kinds[k], IndexPath("kinds", k), shared));
                // Numbered by position in the file, not by the length of data.kinds, so an entry
                // that failed to load would not shift the numbers after it.
                data.kinds.back().kind = static_cast<int>(k) + 1;
            });
    });
    // With entries missing from the list, these checks could report follow-on errors, such as no
    // land kind when the only one failed to read.
    if (data.problems.empty()) CheckKinds(data, shared, data.problems);
    return data;
}

// Does not look at data.problems; the caller must have checked that it is empty.
void RegisterEnemies(World& world, const EnemyData& data) {
    for (const EnemySpec& layout : data.kinds)
        if (!world.HasTemplate(layout.name)) RegisterEnemyTemplate(world, layout);
}

}  // namespace tf
