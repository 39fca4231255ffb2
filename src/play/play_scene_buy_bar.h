// The buy bar along the bottom of the screen, seen by the buy-button camera: a card per
// firecracker kind (its icon and price), the bomb card (charge and bomb count) and the air-strike
// card (charge). The cards the first map does not open carry a lock naming the map that opens
// them; ButtonGame removes the locks the played map opens when it wakes.
//
// The unlockable cards are the six firecrackers and the bomb; the air strike is open on every
// map, since the first map's tutorial teaches it.
#pragma once

#include "firecrackers/firecracker_tables.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

// Neither `game` nor `level` may be awake yet.
void BuildBuyBar(World& w, const FirecrackerTables& tables, ButtonGame& game, GameController& level);

}  // namespace tf
