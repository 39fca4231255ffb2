// A map background's content in picture pixels, as every layer of the painting reads it:
// roads (simplified centre lines), water, build spots.
#pragma once

#include <vector>

#include "content/art/distance_field.h"

namespace tf::art {

struct MapRoad {
    std::vector<Vec2> line;
    float halfWidth;
    bool sea;
};

struct MapPlan {
    int width = 0, height = 0;
    float pixelsPerUnit = 200;
    std::vector<MapRoad> roads;
    WaterShape water;  // sea roads' channels included
    std::vector<Vec2> spots;
    float spotHalf = 0;
};

}  // namespace tf::art
