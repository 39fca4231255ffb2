// The four control buttons of the Play scene, seen by the panel camera: pause and settings in the
// top-right corner, fast-forward and the wave button in the bottom-right corner, each with the two
// pictures of its states. Each takes presses on its own collider (ButtonGame registers the
// handlers when it wakes).
#pragma once

#include "level/button_game.h"
#include "platform/core/world.h"

namespace tf {

// `game` must not be awake yet.
void BuildControlButtons(World& w, ButtonGame& game);

}  // namespace tf
