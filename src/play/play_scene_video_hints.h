// The video hints in the Play scene: a marker over each button on the way to a rewarded video
// (the settings button, the pause panel's get-money and social-page buttons, the shop button, the
// shop's Gcoin page and its video entry), the machine that lights them, and the reports of the
// controls, the pause panel and the shop that drive it.
#pragma once

#include "level/game_controller.h"
#include "platform/core/world.h"

namespace tf {

void BuildVideoHints(World& w, GameController& level);

}  // namespace tf
