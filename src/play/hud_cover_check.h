// The content rule that keeps the field in sight: no build spot and no road may lie under the
// Play scene's interface (hud_layout.h) at the default view. A road may pass beneath the plates
// only where it comes in from the screen's edge, before it has reached the field proper.
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_data.h"

namespace tf {

// One line per spot or road under the interface: "<JSON path> at (x, y): under <what>".
std::vector<std::string> FieldUnderHudProblems(const MapData& map);

}  // namespace tf
