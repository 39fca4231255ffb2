// The game's procedural art, registered by name in PictureLibrary::Shared(). Every picture is
// built on first use. Names, pixel sizes and pivots:
//
//   enemy.1 .. enemy.18, enemy.shadow, enemy.healthbar.back, enemy.healthbar.fill: enemy_art.h
//   fx.spark, fx.smoke, fx.debris, fx.ring.white, fx.ring.red:                     effect_art.h
//   ui.heart, ui.coin, ui.gcoin, ui.star, ui.star.empty, ui.panel, ui.button,
//   ui.button.off, ui.alarm, ui.boat.icon:                                         ui_art.h
//   map.fort, map.harbour (the bases at the roads' ends):                          base_art.h
//
// Map backgrounds are made per level from a MapLook: map_background.h.
#pragma once

#include <string>
#include <vector>

namespace tf {

// Registers every name above. Calling it again keeps what is registered (and built).
void RegisterGameArt();

// The names RegisterGameArt registers, in a stable order.
const std::vector<std::string>& GameArtNames();

}  // namespace tf
