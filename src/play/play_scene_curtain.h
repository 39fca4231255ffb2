// The curtain of the Play scene: two gate doors that part when the scene opens and close before a
// scene change (ButtonGame's `welcomeClose`), drawn by their own camera above everything else and
// moving in real time, so they run while the game is paused.
#pragma once

#include "level/button_game.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr Vec3 kCurtainCameraPosition{300, 0, -10};

// `game` must not be awake yet.
void BuildCurtain(World& w, ButtonGame& game);

}  // namespace tf
