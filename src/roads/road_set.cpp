/*
 * Turns the designed roads of a map into groups of one road and its shifted copies, then numbers
 * every curve in one flat list. BuildRoads keeps the order: CreateRandomRoads fills roadParent_Lis
 * with the groups, and BuildCurves walks them, so the child order inside a group decides each flat
 * index. The functions at the end read that list later and fall back to empty values when an entry
 * no longer resolves.
 */
#include "roads/road_set.h"

#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

namespace {
// Shifts the children of `holder` from index `first` on by up to `epsilon` along x and y.
void ShiftPoints(GameObject& holder, int first, float epsilon) {
    Random& random = CurrentWorld().random();
    for (int i = first; i < holder.childCount(); ++i) {
        GameObject* point = holder.GetChild(i);
        const float dx = random.Range(-epsilon, epsilon);
        const float dy = random.Range(-epsilon, epsilon);
        point->SetPosition(point->position() + Vec3{dx, dy, 0});
    }
}

// The sign is tested before the cast, since a negative index turned into size_t would become a
// huge one.
const DrawPath* CurveAt(const std::vector<Handle<DrawPath>>& curves, int i) {
    return i >= 0 && static_cast<size_t>(i) < curves.size() ? curves[static_cast<size_t>(i)].Get() : nullptr;
}
}  // namespace

void RoadSet::BuildRoads(const RoadSetRules& rules, std::vector<Handle<DrawPath>>& curves) {
    numberRoadRandom = kCopiesPerRoad;
    // The finite test is needed on its own: a NaN compares false with the floor and would
    // otherwise stay.
    if (!std::isfinite(epsilon) || epsilon < rules.epsilonFloor) epsilon = kDefaultEpsilon;
    CreateRandomRoads(rules);
    roadSeaIndexMin = roadSeaIndexMax = kNoSeaIndex;
    curves.clear();
    BuildCurves(curves);
    roadsBuilt = true;
    gameObject()->SetActive(false);
}

void RoadSet::CreateRandomRoads(const RoadSetRules& rules) {
    GameObject& set = *gameObject();
    const int roads = set.childCount();
    if (roads == 0) {
        log::Error(
            "Ban can Add Road (Co component class <DrawPath>) lam con cua doi tuong chua class "
            "RoundController");
        return;
    }
    // The groups are made outside the set and join it only in the last loop, so that GetChild(k)
    // still means road k while the roads move out.
    std::vector<GameObject*> groups;
    for (int k = 0; k < roads; ++k) {
        groups.push_back(CurrentWorld().CreateObject("Road" + std::to_string(k)));
        roadParent_Lis.emplace_back(groups.back());
    }
    // Runs backwards because each SetParent takes a child out of the set; the indices below k stay
    // as they were.
    for (int k = roads - 1; k >= 0; --k) set.GetChild(k)->SetParent(groups[static_cast<size_t>(k)]);
    for (GameObject* group : groups) {
        GameObject& road = *group->GetChild(0);
        for (int v = 0; v < numberRoadRandom; ++v) CopyRoad(*group, road, rules);
    }
    for (GameObject* group : groups) group->SetParent(&set);
}

void RoadSet::CopyRoad(GameObject& group, GameObject& road, const RoadSetRules& rules) {
    World& world = CurrentWorld();
    const int firstShifted = rules.shiftEntryPoint ? 0 : 1;
    GameObject* copy = world.Instantiate(road, road.position());
    copy->SetRotation(gameObject()->rotation());
    const DrawPath* path = road.GetComponent<DrawPath>();
    GameObject* holder = path ? path->tranPosInRoundParent.Get() : nullptr;
    // A road with a shared holder of two or more points gets a shifted copy of that holder;
    // otherwise the copy's own children are shifted.
    if (holder && holder->childCount() >= 2) {
        GameObject* holderCopy = world.Instantiate(*holder, holder->position());
        holderCopy->SetRotation(holder->rotation());
        holderCopy->SetParent(copy);
        ShiftPoints(*holderCopy, firstShifted, epsilon);
        // The copy now follows its own holder, so the shared one keeps its designed points for the
        // other roads.
        copy->GetComponent<DrawPath>()->tranPosInRoundParent = holderCopy;
    } else {
        ShiftPoints(*copy, firstShifted, epsilon);
    }
    copy->SetParent(&group);
}

void RoadSet::BuildCurves(std::vector<Handle<DrawPath>>& curves) {
    for (const Handle<GameObject>& group : roadParent_Lis) {
        if (!group->GetChild(0)->GetComponent<DrawPath>()) {
            const size_t last = curves.size() + static_cast<size_t>(group->childCount()) - 1;
            log::Error("road \"" + group->GetChild(0)->name() + "\" in " + group->name() +
                       " has no DrawPath; curves " + std::to_string(curves.size()) + " to " +
                       std::to_string(last) + " are empty");
        }
        for (const auto& child : group->children()) {
            const int index = static_cast<int>(curves.size());
            DrawPath* path = child->GetComponent<DrawPath>();
            // A child without a DrawPath still takes an entry, or every later curve would slip
            // from its r x (numberRoadRandom + 1) + v place.
            curves.emplace_back(path);
            if (!path) continue;
            path->DrawPathNew();
            // Sea curves 21, 22 and 23 leave min at 21 and max at 23; a lone sea curve leaves max
            // at kNoSeaIndex.
            if (path->isSea) (roadSeaIndexMin == kNoSeaIndex ? roadSeaIndexMin : roadSeaIndexMax) = index;
        }
    }
}

RoadPoints CurvePoints(const std::vector<Handle<DrawPath>>& curves, int i) {
    const DrawPath* path = CurveAt(curves, i);
    return path ? path->pointMoves_Lis() : EmptyRoadPoints();
}

RoadAngles CurveAngles(const std::vector<Handle<DrawPath>>& curves, int i) {
    const DrawPath* path = CurveAt(curves, i);
    return path ? path->angleZ_Lis() : EmptyRoadAngles();
}

int CurveAlarmIndex(const std::vector<Handle<DrawPath>>& curves, int i) {
    const DrawPath* path = CurveAt(curves, i);
    return path ? path->alarmIndex : RoadSet::kOutOfRangeAlarmIndex;
}

}  // namespace tf
