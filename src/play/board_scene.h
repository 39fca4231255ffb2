// The information board of the Play scene, as the player sees it: the HUD's information button
// under the settings button and the board on the panel camera, sliding in from the left. Its
// enemy page scrolls the 18 kinds in a window with a scroll bar; its firecracker page lists the
// six kinds with their figures per upgrade level and the permanent upgrade. The enemy figures it
// reads are stored by the scene's SetInformation. The Play-scene controls, the firecrackers'
// selection and the action menu get their board seams.
#pragma once

#include "level/button_game.h"
#include "platform/core/world.h"

namespace tf {

inline constexpr Vec3 kBoardOpenPosition{200, -0.26f, -0.8f};
inline constexpr Vec3 kBoardClosedPosition{191, -0.26f, -0.8f};
// Under the settings button.
inline constexpr Vec3 kInfoButtonPosition{203.9f, 1.5f, -0.2f};

void BuildInformationBoard(World& w, ButtonGame& game);

}  // namespace tf
