// The first-map tutorial in the Play scene: its hand, the placement hand, the points it checks
// and points at, and the seams through which the controls, the selection, the shop, the
// firecrackers and the camera read its flags. Built on every map; only a map whose file has a
// "tutorial" block (the first) gives it points, and only the first map runs it.
#pragma once

#include <optional>

#include "content/maps/map_data.h"
#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

void BuildTutorial(World& w, GameController& level, const std::optional<MapTutorial>& content);

}  // namespace tf
