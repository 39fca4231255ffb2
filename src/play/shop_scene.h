// The shop of the Play scene, as the player sees it: the HUD's shop button beside the Gcoin
// counter and the panel on the panel camera, which slides down over the level. The panel has an
// item tab (eight entries with their icon, name and price) and a Gcoin tab (the video that pays
// Gcoin), a close button, the confirm marker and the click marks. The Play-scene controls get
// their shop seams; the shop gets the online services and the action menu's state.
#pragma once

#include "level/button_game.h"
#include "platform/core/world.h"
#include "play/hud_layout.h"

namespace tf {

// Where the panel rests open and closed, on the panel camera.
inline constexpr Vec3 kShopOpenPosition{200, -0.28f, -1};
inline constexpr Vec3 kShopClosedPosition{200, 5.2f, -1};
// Under the HUD's Gcoin counter, on the panel camera.
inline constexpr Vec3 kShopButtonPosition{200 + hud::kShopButtonAt.x, hud::kShopButtonAt.y, -0.2f};

void BuildShop(World& w, ButtonGame& game);

}  // namespace tf
