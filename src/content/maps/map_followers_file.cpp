/*
 * Reads the parts of a map that move along roads or stand as pieces of land: land roads, lands and
 * passing scenery. ReadMapFollowers works on the caller's FieldReader and passes each list element
 * to its own reader, which starts from the defaults of its struct and overwrites the keys it
 * finds. Ranges are checked value by value here; rules that tie values together, such as a land's
 * road index or its turn limits, are left to CheckLands.
 */
#include "content/maps/map_followers_file.h"

#include <algorithm>
#include <array>

#include "content/content_json.h"

namespace tf {
namespace {

// PasserAt's message repeats these names, so the two have to change together.
constexpr std::array<std::pair<const char*, PasserKind>, 2> kPasserKinds{{
    {"Cart", PasserKind::Cart},
    {"Birds", PasserKind::Birds},
}};

float NumberField(FieldReader& fields, const char* key, float fallback, double min, double max) {
    return static_cast<float>(fields.Number(key, fallback, min, max));
}

// Each limit is checked alone, so a minimum above its maximum gets through. CheckLandTurn compares
// them, and takes angleMax 0 as a spin and any other value as a swing.
MapLandTurn TurnAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapLandTurn turn;
    turn.rotateVelocityMin = NumberField(fields, "rotateVelocityMin", turn.rotateVelocityMin, -90, 90);
    turn.rotateVelocityMax = NumberField(fields, "rotateVelocityMax", turn.rotateVelocityMax, -90, 90);
    turn.timeWaitVelocity0 = NumberField(fields, "timeWaitVelocity0", turn.timeWaitVelocity0, 0, 60);
    turn.timeWaitVelocityMax = NumberField(fields, "timeWaitVelocityMax", turn.timeWaitVelocityMax, 0, 600);
    turn.speedRotate = NumberField(fields, "speedRotate", turn.speedRotate, 0, 90);
    turn.angleMax = NumberField(fields, "angleMax", turn.angleMax, 0, 360);
    turn.angleMin = NumberField(fields, "angleMin", turn.angleMin, 0, 360);
    fields.RejectUnknownKeys();
    return turn;
}

MapLand LandAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapLand land;
    land.position = PointAt(fields.Require("position"), fields.PathOf("position"), kMapPointLimit);
    land.size = SizeField(fields, "size", land.size, kMapPointLimit);
    land.isMove = BoolField(fields, "isMove", land.isMove);
    // Only the format bound; CheckLands makes sure that a moving land's index names an existing
    // land road.
    land.roadIndex = IntField(fields, "roadIndex", land.roadIndex, 0, 1000);
    land.speedMove = NumberField(fields, "speedMove", land.speedMove, 0, 1000);
    land.speedRotate = NumberField(fields, "speedRotate", land.speedRotate, 0, 1000);
    land.directRotateDefault = IntField(fields, "directRotateDefault", land.directRotateDefault, -1, 1);
    if (const nlohmann::json* turn = fields.Find("turn")) land.turn = TurnAt(*turn, fields.PathOf("turn"));
    // These are offsets from the land's position, not places on the map: a land at (2, 1) with the
    // spot (0.5, 0) has it at (2.5, 1).
    if (const nlohmann::json* spots = fields.Find("buildSpots"))
        land.buildSpots = PointsAt(*spots, fields.PathOf("buildSpots"), kMapPointLimit);
    fields.RejectUnknownKeys();
    return land;
}

MapPasser PasserAt(const nlohmann::json& value, const std::string& path) {
    FieldReader fields(value, path);
    MapPasser passer;
    if (const nlohmann::json* kind = fields.Find("kind")) {
        // A value that is not a string matches no entry, so it ends in the message below instead
        // of a type error.
        const auto known = std::find_if(kPasserKinds.begin(), kPasserKinds.end(),
                                        [&](const auto& entry) { return *kind == entry.first; });
        if (known == kPasserKinds.end())
            FailAt(fields.PathOf("kind"), "must be \"Cart\" or \"Birds\" (got " + ShownValue(*kind) + ")");
        passer.kind = known->second;
    }
    // Below 0.01 a passer never sets off.
    passer.speedMove = NumberField(fields, "speedMove", passer.speedMove, 0.01, 1000);
    passer.speedRotate = NumberField(fields, "speedRotate", passer.speedRotate, 0, 1000);
    fields.RejectUnknownKeys();
    return passer;
}

}  // namespace

// All three lists are optional, which is what the false says. Call this before the caller refuses
// unknown keys, or these three would be refused too.
void ReadMapFollowers(FieldReader& fields, MapData& map, std::vector<std::string>& problems) {
    ReadList(fields, "landRoads", false, map.landRoads, problems,
             [](const nlohmann::json& v, const std::string& p) { return PointsAt(v, p, kMapPointLimit); });
    ReadList(fields, "lands", false, map.lands, problems, LandAt);
    ReadList(fields, "passingScenery", false, map.passingScenery, problems, PasserAt);
}

}  // namespace tf
