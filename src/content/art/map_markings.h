// Marks drawn over a map's ground: the paved pads of the build spots and the buoys along sea
// lanes. Points and sizes are picture pixels.
#pragma once

#include <vector>

#include "content/art/terrain_theme.h"
#include "platform/render/picture.h"

namespace tf::art {

// A square pad of half side `half` at each centre: raised stone slabs with a rim and bolts.
void DrawBuildSpots(Picture& map, const std::vector<Vec2>& centres, float half, const ThemeLook& look);
// Red and white buoys along both edges of a lane of `halfWidth` round `line`.
void DrawBuoys(Picture& map, const std::vector<Vec2>& line, float halfWidth);

}  // namespace tf::art
