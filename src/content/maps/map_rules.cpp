/*
 * Judges a parsed map against the rules of play and returns every breach as a line of text; an
 * empty list means the map passes. MapRuleProblems first checks the flags that depend on the map's
 * slot, then builds one curve per road and hands the curves to the checks for roads, build spots
 * and lands, so that distances are measured on the built curve and not on the control points. The
 * checks share no state but the list they append to. They carry on after a problem, so each guards
 * against values that another one has already reported.
 */
#include "content/maps/map_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "content/content_json.h"
#include "content/maps/map_field.h"
#include "roads/road_curve.h"

namespace tf {
namespace {

using Problems = std::vector<std::string>;

std::string Shown(Vec2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}

// The rectangle is centred on the origin and its edges count as inside. A negative half size holds
// no point at all, which CheckLands relies on for lands smaller than a spot.
bool Within(Vec2 p, float halfWidth, float halfHeight) {
    return std::fabs(p.x) <= halfWidth && std::fabs(p.y) <= halfHeight;
}

std::string FieldText() {
    return "the field (x within " + ShownNumber(kFieldHalfWidth) + ", y within " +
           ShownNumber(kFieldHalfHeight) + ")";
}
std::string ViewText() {
    return "the view (x within " + ShownNumber(kViewHalfWidth) + ", y within " +
           ShownNumber(kViewHalfHeight) + ")";
}

std::vector<Vec3> ToVec3(const std::vector<Vec2>& points) {
    std::vector<Vec3> out;
    for (Vec2 p : points) out.emplace_back(p);
    return out;
}

// The control points themselves: on the field, no stretch exactly along an axis.
void CheckPoints(const std::vector<Vec2>& points, const std::string& path, Problems& out) {
    // Not a reason to stop: the loop copes with zero or one point and still reports a lone point
    // that is off the field.
    if (points.size() < 2) out.push_back(path + ": a road needs 2 control points or more");
    for (size_t i = 0; i < points.size(); ++i) {
        const std::string at = IndexPath(path, i);
        if (!Within(points[i], kFieldHalfWidth, kFieldHalfHeight))
            out.push_back(at + ": " + Shown(points[i]) + " is outside " + FieldText());
        // The comparison is exact: (1, 2) to (3, 2) is refused, (1, 2) to (3, 2.1) is not. It also
        // catches a point given twice in a row.
        if (i > 0 && (points[i].x == points[i - 1].x || points[i].y == points[i - 1].y))
            out.push_back(
                at + ": " + Shown(points[i]) +
                " lies exactly level with or above the point before; enemies on such a stretch face the "
                "wrong way");
    }
}

// Where the road enters and ends, how long it is, and whether its curve can be built.
void CheckRoadShape(const std::vector<Vec2>& points, const std::string& path, const RoadCurve& curve,
                    Problems& out) {
    // CheckPoints has already reported such a list, and front() and back() below need at least one
    // point.
    if (points.size() < 2) return;
    const Vec2 entry = points.front();
    // The entry has to lie outside the view shrunk by kEntryMargin. Just inside the edge is
    // therefore allowed, and so is any place beyond it.
    if (Within(entry, kViewHalfWidth - kEntryMargin, kViewHalfHeight - kEntryMargin))
        out.push_back(path + "[0]: the entry " + Shown(entry) + " is not at the edge of " + ViewText() +
                      "; a road enters at a screen edge");
    const Vec2 base = points.back();
    if (!Within(base, kViewHalfWidth, kViewHalfHeight))
        out.push_back(IndexPath(path, points.size() - 1) + ": the base " + Shown(base) + " is outside " +
                      ViewText());
    for (const std::string& p : curve.problems) out.push_back(path + ": " + p);
    // Points kRoadSpacing apart have one gap fewer than there are points: 11 points make 10
    // spacings. The test for an empty curve keeps size() - 1 from wrapping round to a huge number.
    const float length =
        curve.points->empty() ? 0 : static_cast<float>(curve.points->size() - 1) * kRoadSpacing;
    // The full length is compared; rounding to two decimals is for the message only.
    if (length <= kNearBaseDistance)
        out.push_back(path + ": the road is " + ShownNumber(std::round(length * 100) / 100) +
                      " units long; it needs more than " + ShownNumber(kNearBaseDistance) +
                      " or the near-base alarm sounds as enemies enter");
}

// Checks the control points and the shape of every road, then the rules for sea roads. curves must
// hold one curve per road, in the same order.
void CheckRoads(const MapData& map, const EnemyKinds& kinds, const std::vector<RoadCurve>& curves,
                Problems& out) {
    if (map.roads.empty()) out.push_back("roads: a map needs at least one road");
    // Holders are checked once here, used or not, so a bad point in a shared one is not repeated
    // for each road that uses it.
    for (size_t h = 0; h < map.holders.size(); ++h) CheckPoints(map.holders[h], IndexPath("holders", h), out);
    int firstSea = -1;
    for (size_t r = 0; r < map.roads.size(); ++r) {
        const MapRoad& road = map.roads[r];
        const std::string path = IndexPath("roads", r);
        const bool holderOk = road.holder >= 0 && static_cast<size_t>(road.holder) < map.holders.size();
        // With a wrong index there are no points worth judging, so the shape checks are skipped.
        // The sea rules below still apply.
        if (road.holder >= 0 && !holderOk) {
            out.push_back(path + ".holder: " + std::to_string(road.holder) + " is not one of the " +
                          std::to_string(map.holders.size()) + " holders");
        } else {
            // Problems are reported where the points are written: a road using holder 2 gets the
            // path holders[2], not its own.
            const std::string pointsPath = holderOk ? IndexPath("holders", road.holder) : path + ".points";
            if (!holderOk) CheckPoints(road.points, pointsPath, out);
            CheckRoadShape(map.ControlPoints(r), pointsPath, curves[r], out);
        }
        if (!road.isSea) continue;
        if (r == 0) out.push_back(path + ".isSea: road 0 must be a land road; the waves fall back to it");
        // firstSea stays at the first one found, so with sea roads 1, 3 and 4 both later ones name
        // roads[1].
        if (firstSea >= 0)
            out.push_back(path + ".isSea: a second sea road (roads[" + std::to_string(firstSea) +
                          "] is one); a map has at most one");
        else
            firstSea = static_cast<int>(r);
        if (kinds.boats < 2)
            out.push_back(path + ".isSea: a sea road needs 2 boat kinds in the enemy data (it has " +
                          std::to_string(kinds.boats) + ")");
    }
}

// Measures to the nearest point of the built curve. A curve without points gives infinity, so a
// road that could not be built does not also put every spot "on" it.
float DistanceToCurve(Vec2 p, const RoadCurve& curve) {
    float best = INFINITY;
    for (const Vec3& q : *curve.points) best = std::min(best, Distance(p, q.xy()));
    return best;
}

// Compares each spot with the view, with every road and with the spots before it, so one spot may
// collect several problems.
void CheckBuildSpots(const MapData& map, const std::vector<RoadCurve>& curves, Problems& out) {
    if (map.buildSpots.empty()) out.push_back("buildSpots: a map needs at least one build spot");
    const float half = kBuildSpotSize / 2;
    // Half the road plus half the spot: with a road 1 wide and a spot 0.5 wide, centres stay 0.75
    // from the road's middle.
    const float clearance = kRoadWidth / 2 + half;
    for (size_t i = 0; i < map.buildSpots.size(); ++i) {
        const Vec2 spot = map.buildSpots[i];
        const std::string path = IndexPath("buildSpots", i);
        // The view is shrunk by half a spot, so testing the centre is enough to keep the whole
        // square inside.
        if (!Within(spot, kViewHalfWidth - half, kViewHalfHeight - half))
            out.push_back(path + ": the spot " + Shown(spot) + " does not lie wholly inside " + ViewText());
        for (size_t r = 0; r < curves.size(); ++r)
            if (DistanceToCurve(spot, curves[r]) < clearance)
                out.push_back(path + ": the spot " + Shown(spot) + " is on roads[" + std::to_string(r) +
                              "]; a spot's centre stays " + ShownNumber(clearance) + " from a road's middle");
        // Looking only at earlier spots reports each overlapping pair once, under the later spot.
        for (size_t j = 0; j < i; ++j) {
            const Vec2 d = spot - map.buildSpots[j];
            // Two equal squares overlap only when their centres are closer than one side on both
            // axes. Exactly one side apart they merely touch, which is allowed.
            if (std::fabs(d.x) < kBuildSpotSize && std::fabs(d.y) < kBuildSpotSize)
                out.push_back(path + ": the spot " + Shown(spot) + " overlaps buildSpots[" +
                              std::to_string(j) + "]");
        }
    }
}

// Checks each wave by itself while adding up how many enemies of each kind the whole map releases,
// then holds those sums against the pool's limit.
void CheckWaves(const WaveTable& table, const EnemyKinds& kinds, Problems& out) {
    if (table.parameterMap.empty()) out.push_back("parameterMap: a map needs at least one wave");
    // Lives across all the waves, unlike firstEntry, which starts empty for each. Being an ordered
    // map, it reports the kinds in rising order.
    std::map<int, long long> released;
    for (size_t w = 0; w < table.parameterMap.size(); ++w) {
        const std::string wavePath = IndexPath("parameterMap", w) + ".lisEnemySortInWave";
        const auto& entries = table.parameterMap[w].lisEnemySortInWave;
        if (entries.empty()) out.push_back(wavePath + ": a wave needs at least one entry");
        std::map<int, size_t> firstEntry;
        for (size_t i = 0; i < entries.size(); ++i) {
            const ParameterSortEnemy& e = entries[i];
            const std::string path = IndexPath(wavePath, i) + ".enemySort";
            // Kinds count from 1, so 0 is refused as well. An unknown kind is skipped and neither
            // marks its wave nor adds to the totals.
            if (e.enemySort < 1 || e.enemySort > kinds.land) {
                out.push_back(path + ": " + std::to_string(e.enemySort) + " is not an enemy kind (1.." +
                              std::to_string(kinds.land) + "); boats come by themselves on the sea road");
                continue;
            }
            // emplace leaves an existing kind alone, so it still points at the first entry. For
            // kinds 1, 2, 1 the third entry is reported and names entry 0.
            if (auto [it, fresh] = firstEntry.emplace(e.enemySort, i); !fresh) {
                out.push_back(path + ": kind " + std::to_string(e.enemySort) +
                              " is already in this wave (entry " + std::to_string(it->second) +
                              "); the pool counts only its first entry");
                continue;
            }
            // Sums over the waves: 6 of kind 1 in one wave and 4 in another make 10. Duplicates
            // within a wave never get this far.
            released[e.enemySort] += e.numberEnemy;
        }
    }
    // A total equal to the limit still passes.
    for (const auto& [kind, count] : released)
        if (count > kMaxPooledPerKind)
            out.push_back("parameterMap: kind " + std::to_string(kind) + " is released " +
                          std::to_string(count) + " times over the map; the pool holds at most " +
                          std::to_string(kMaxPooledPerKind));
}

void CheckSubways(const MapData& map, Problems& out) {
    for (size_t i = 0; i < map.subways.size(); ++i) {
        const MapSubway& s = map.subways[i];
        // The field is symmetric about the origin, so the corner farthest out can stand for all
        // four. A centre of (-3, 1) with size (2, 1) gives (4, 1.5).
        const Vec2 corner{std::fabs(s.center.x) + s.size.x / 2, std::fabs(s.center.y) + s.size.y / 2};
        if (!Within(corner, kFieldHalfWidth, kFieldHalfHeight))
            out.push_back(IndexPath("subways", i) + ": the subway at " + Shown(s.center) +
                          " reaches outside " + FieldText());
    }
}

// angleMax 0 selects a spin, which needs a velocity range and a pull; any other value selects a
// swing, which needs an angle range and a step. Only the fields of the selected form are checked.
void CheckLandTurn(const MapLand& land, const std::string& path, Problems& out) {
    const MapLandTurn& t = land.turn;
    if (t.angleMax == 0) {
        // Equal limits are refused too, since the range between them would be empty.
        if (!(t.rotateVelocityMin < t.rotateVelocityMax))
            out.push_back(path + ".turn.rotateVelocityMin: " + ShownNumber(t.rotateVelocityMin) +
                          " must be below rotateVelocityMax (" + ShownNumber(t.rotateVelocityMax) + ")");
        if (!(land.speedRotate > 0))
            out.push_back(path + ".speedRotate: a spinning land needs a pull above 0, or it never turns");
        return;
    }
    // The swing turns back below max(angleMin, twice its step): the top must lie above that.
    const float lowest = std::max(t.angleMin, 2 * t.speedRotate);
    if (!(t.angleMax > lowest) || t.angleMax >= 360)
        out.push_back(path + ".turn.angleMax: " + ShownNumber(t.angleMax) + " must lie between " +
                      ShownNumber(lowest) + " (angleMin, or twice the step) and 360");
    if (!(t.speedRotate > 0)) out.push_back(path + ".turn.speedRotate: a swing needs a step above 0");
}

// Land roads must keep the same point rules as enemy roads, but not their entry, base or length
// rules. Moving and still lands are then held to different checks.
void CheckLands(const MapData& map, const std::vector<RoadCurve>& curves, Problems& out) {
    for (size_t r = 0; r < map.landRoads.size(); ++r)
        CheckPoints(map.landRoads[r], IndexPath("landRoads", r), out);
    const float half = kBuildSpotSize / 2;
    for (size_t i = 0; i < map.lands.size(); ++i) {
        const MapLand& land = map.lands[i];
        const std::string path = IndexPath("lands", i);
        // The cast turns a negative index into a huge one, so it is refused as well. A still
        // land's index is not looked at.
        if (land.isMove && static_cast<size_t>(land.roadIndex) >= map.landRoads.size())
            out.push_back(path + ".roadIndex: " + std::to_string(land.roadIndex) + " is not one of the " +
                          std::to_string(map.landRoads.size()) + " landRoads; the land would never move");
        // Turn and position matter only for a land that stays put; a moving one is not held to
        // them.
        if (!land.isMove) {
            CheckLandTurn(land, path, out);
            if (!Within(land.position, kFieldHalfWidth, kFieldHalfHeight))
                out.push_back(path + ".position: " + Shown(land.position) + " is outside " + FieldText());
        }
        for (size_t s = 0; s < land.buildSpots.size(); ++s) {
            const std::string at = IndexPath(path + ".buildSpots", s);
            // Offsets are measured from the land's middle: on a land 2 wide with a spot 0.5 wide,
            // x may reach 0.75 either way. On a land smaller than a spot the limit is negative and
            // no spot fits.
            if (!Within(land.buildSpots[s], land.size.x / 2 - half, land.size.y / 2 - half))
                out.push_back(at + ": the spot " + Shown(land.buildSpots[s]) +
                              " does not lie wholly on the land");
            // A still land's spots stay where they are: they keep off the roads as the others do.
            const Vec2 spot = land.position + land.buildSpots[s];
            // isMove stands in the loop condition, so for a moving land the roads are not compared
            // at all.
            for (size_t r = 0; !land.isMove && r < curves.size(); ++r)
                if (DistanceToCurve(spot, curves[r]) < kRoadWidth / 2 + half)
                    out.push_back(at + ": the spot at " + Shown(spot) + " is on roads[" + std::to_string(r) +
                                  "]");
        }
    }
    // One sea road anywhere on the map rules out every cart, since passers have no key for
    // choosing their road.
    const bool sea =
        std::any_of(map.roads.begin(), map.roads.end(), [](const MapRoad& r) { return r.isSea; });
    for (size_t i = 0; i < map.passingScenery.size(); ++i)
        if (sea && map.passingScenery[i].kind == PasserKind::Cart)
            out.push_back(IndexPath("passingScenery", i) +
                          ".kind: a cart may pick the sea road; on a map with one, send birds");
}

// The rectangle must hold the default view at every aspect from 4:3 to 21:9.
void CheckCameraRect(Vec2 half, Problems& out) {
    if (half.x < kViewHalfWidth)
        out.push_back("cameraRect.halfWidth: " + ShownNumber(half.x) +
                      " is narrower than the default view (" + ShownNumber(kViewHalfWidth) +
                      "); the camera would look past the map's art");
    if (half.y < kMinCameraRectHalfHeight)
        out.push_back("cameraRect.halfHeight: " + ShownNumber(half.y) +
                      " is lower than the default view on a 4:3 screen (" +
                      ShownNumber(kMinCameraRectHalfHeight) + "); the camera would look past the map's art");
}

}  // namespace

// Runs every check and returns the problems in the order found. The flag checks come first and
// need no curves; the rest follow in a fixed order, so the same map gives the same list.
std::vector<std::string> MapRuleProblems(const MapData& map, const EnemyKinds& kinds, MapSlot slot) {
    Problems out;
    if (!map.isTurnAutomatic)
        out.push_back("isTurnAutomatic: must be true; without automatic waves the map can never be won");
    // This test and the next make isMapBonus agree with the slot in both directions, so a file put
    // in the wrong place is caught either way.
    if (map.isMapBonus && slot == MapSlot::regular)
        out.push_back(
            "isMapBonus: must be false; only the bonus map's file may set it, and firecrackers "
            "built here would follow spots that do not move");
    if (!map.isMapBonus && slot == MapSlot::bonus)
        out.push_back(
            "isMapBonus: must be true in the bonus map's file; without it the map plays as an "
            "ordinary one");
    // One moving land with at least one spot is enough. The answer is used for the bonus slot
    // only.
    const bool spotsRide = std::any_of(map.lands.begin(), map.lands.end(), [](const MapLand& land) {
        return land.isMove && !land.buildSpots.empty();
    });
    if (slot == MapSlot::bonus && !spotsRide)
        out.push_back(
            "lands: the bonus map needs build spots on moving ground (a land with isMove and "
            "buildSpots)");
    std::vector<RoadCurve> curves;
    // A curve is added for every road, even one with a wrong holder, so curves[r] always belongs
    // to roads[r]. The checks index by that.
    for (size_t r = 0; r < map.roads.size(); ++r)
        curves.push_back(BuildRoadCurve(ToVec3(map.ControlPoints(r)), kRoadSpacing));
    CheckRoads(map, kinds, curves, out);
    CheckBuildSpots(map, curves, out);
    CheckWaves(map.waves, kinds, out);
    CheckSubways(map, out);
    CheckLands(map, curves, out);
    CheckCameraRect(map.cameraRect, out);
    return out;
}

}  // namespace tf
