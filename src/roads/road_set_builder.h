// Road sets from plain data, for the map loader.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/world.h"
#include "roads/road_set.h"

namespace tf {

struct RoadSpec {
    std::vector<Vec3> points;  // control points in the parent's frame, the entry point first
    bool isSea = false;
    int sharedHolder = -1;  // index into RoadSetSpec::holders; -1: the road's own points
};

struct RoadSetSpec {
    float epsilon = RoadSet::kDefaultEpsilon;
    std::vector<RoadSpec> roads;
    std::vector<std::vector<Vec3>> holders;  // control points shared by several roads
};

// Makes under `parent` (nullptr: at the root; a template root works too) the shared holders
// "RoadPoints0", "RoadPoints1", ... and then the road-set object, "RoundController" (or
// "RoundControllerFireCracker" with forFirecracker), whose children are the roads "Path0",
// "Path1", ..., each with a DrawPath and its control points "Point1", "Point2", ... as children.
// Returns the road-set object; it builds its copies and curves on its first frame tick. A holder
// index out of range is logged and ignored.
GameObject* BuildRoadSet(World& world, GameObject* parent, const RoadSetSpec& layout, bool forFirecracker);

}  // namespace tf
