// The Play scene's online side, built after the controls and the end panel: the panels' online
// buttons (the leaderboard and the share beside the four of the end panel), the screenshot button
// with its flash, the heart video by the hearts, the money video of the settings panel, the
// gift-map replay, the connectivity probe on every press, and the input guard while a service's
// screen covers the game. Each new Play scene holds rewarded videos back for 100 s of game time.
#pragma once

#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

void BuildPlayOnline(World& w, GameController& level);

}  // namespace tf
