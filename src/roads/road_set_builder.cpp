/*
 * Turns a RoadSetSpec into scene objects: point holders first, then the road-set object with one
 * child per road. The roads come after the holders because they refer to them by index. Nothing is
 * copied or sampled here, which leaves the component's Start to work on the finished children.
 */
#include "roads/road_set_builder.h"

#include <string>

#include "platform/core/log.h"
#include "roads/draw_path.h"
#include "roads/round_controller.h"
#include "roads/round_controller_firecracker.h"

namespace tf {

namespace {
// Point names count from 1 while the list counts from 0, so points[0], the entry point, becomes
// "Point1" and the holder's first child.
GameObject* MakePoints(World& world, const std::string& name, GameObject* parent,
                       const std::vector<Vec3>& points) {
    GameObject* holder = world.CreateObject(name, parent);
    for (size_t i = 0; i < points.size(); ++i)
        world.CreateObject("Point" + std::to_string(i + 1), holder)->SetLocalPosition(points[i]);
    return holder;
}
}  // namespace

GameObject* BuildRoadSet(World& world, GameObject* parent, const RoadSetSpec& layout, bool forFirecracker) {
    std::vector<GameObject*> holders;
    for (size_t h = 0; h < layout.holders.size(); ++h)
        holders.push_back(MakePoints(world, "RoadPoints" + std::to_string(h), parent, layout.holders[h]));

    GameObject* set =
        world.CreateObject(forFirecracker ? "RoundControllerFireCracker" : "RoundController", parent);
    RoadSet* roadSet = forFirecracker ? static_cast<RoadSet*>(set->AddComponent<RoundControllerFirecracker>())
                                      : static_cast<RoadSet*>(set->AddComponent<RoundController>());
    // Setting this after AddComponent is early enough: epsilon is first read in BuildRoads, which
    // Start calls.
    roadSet->epsilon = layout.epsilon;
    for (size_t r = 0; r < layout.roads.size(); ++r) {
        const RoadSpec& road = layout.roads[r];
        const std::string name = "Path" + std::to_string(r);
        DrawPath* path = MakePoints(world, name, set, road.points)->AddComponent<DrawPath>();
        path->isSea = road.isSea;
        // With two holders, 0 and 1 are linked, -1 silently means own points, and 2 or -2 is
        // logged.
        if (road.sharedHolder >= 0 && static_cast<size_t>(road.sharedHolder) < holders.size()) {
            path->tranPosInRoundParent = holders[static_cast<size_t>(road.sharedHolder)];
        } else if (road.sharedHolder != -1) {
            log::Error("road " + name + ": shared control points " + std::to_string(road.sharedHolder) +
                       " do not exist (" + std::to_string(holders.size()) + " given); using its own points");
        }
    }
    return set;
}

}  // namespace tf
