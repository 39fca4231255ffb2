// The Play scene's action menu as the player sees it: a panel on the right of the screen, under
// the panel camera, that slides in from beyond the right edge while a placed firecracker is
// selected. It holds the firecracker's name and level badges, its damage and firing interval now
// and after the next upgrade, the upgrade, sell and hellfire buttons and the three target modes.
// The selected firecracker finds the buttons by name through the panel camera.
#pragma once

#include <string>

#include "firecrackers/placement_carrier.h"  // PlayFieldCamera: the usual fieldCamera
#include "platform/core/camera.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace tf {

// Builds the "MenuButtonParameter" object with its panel and wakes it. `panelCamera` is the camera
// the buttons are tapped through, `fieldCamera` the one that sees the play field. Call it before
// any firecracker starts: they copy both cameras from the menu then.
void BuildActionMenu(World& w, const Handle<Camera>& panelCamera, const Handle<Camera>& fieldCamera);

// Plates of the menu, in world units: the upgrade, sell and hellfire buttons, and the rows of
// the target modes. Their pictures and their colliders share these sizes.
inline constexpr Vec2 kActionMenuButtonSize{1.8f, 0.3f};
inline constexpr Vec2 kActionMenuRowSize{1.8f, 0.22f};

// --- The menu's pictures (action_menu_art.cpp), registered in the shared library once.
//   "menu.panel"                          the sliding panel
//   "menu.stats"                          the inset behind the damage and interval figures
//   "menu.button.<look>"                  upgrade, upgrade.off, sell, hellfire, hellfire.off,
//                                         target, target.on (wide plates)
//   "menu.icon.<what>"                    upgrade, hellfire, hellfire.dim, nearest, strong, weak,
//                                         damage, interval, arrow
//   "menu.level.<n>", "menu.kindlevel.<n>" upgrade level and permanent kind level badges, n 0..4
//   "menu.hellfire.bar"                   the burning hellfire's time bar (pivot at its left end)
//   "menu.note"                           the upgrade-available marker
void RegisterActionMenuArt();
std::string ActionMenuLevelPicture(int level);
std::string ActionMenuKindLevelPicture(int level);

}  // namespace tf
