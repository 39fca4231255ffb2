// The Play scene's status HUD, seen by the buy-button camera so that it stays put while the field
// zooms and pans: money and hearts at the top left, the map title and the wave in the middle
// with the enemy counter (or the next-wave countdown) under them, the Gcoin balance at the top
// right, and the two alarm signs. Fills the level controller's labels and signs.
#pragma once

#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

// `level` must not be awake yet.
void BuildStatusHud(World& w, GameController& level);

}  // namespace tf
