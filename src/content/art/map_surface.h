// The ground of a map background, pixel by pixel: terrain with patches and grain, shores and
// water, land roads (border, surface, wheel ruts, pebbles) and sea lanes (a darker channel
// with dashed edges) over it.
#pragma once

#include <cstdint>

#include "content/art/map_plan.h"
#include "content/art/terrain_theme.h"
#include "platform/render/picture.h"

namespace tf::art {

// Fills every pixel of `map` (plan.width x plan.height at plan.pixelsPerUnit).
void PaintSurface(Picture& map, const MapPlan& plan, const ThemeLook& look, uint32_t seed);

}  // namespace tf::art
