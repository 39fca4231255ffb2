// The item bar of the Play scene, seen by the buy-button camera above the buy bar: a row of eight
// item buttons and the shop button on a bar that slides in from the left edge, and its handle at
// the bar's right end, which stays in view while the bar is closed. Each item button shows its
// icon, its count ("+" when none) and, while a map gift waits, the gift's badge. The bar starts
// closed.
//
// Also registers the item templates and gives ButtonGame the HUD's bomb and air-strike placers.
#pragma once

#include "level/button_game.h"
#include "platform/core/world.h"

namespace tf {

// `game` must not be awake yet.
void BuildItemBar(World& w, ButtonGame& game);

}  // namespace tf
