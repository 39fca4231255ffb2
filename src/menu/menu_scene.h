// The scenes around play: the start scene (the services kept for the whole run, then the Menu)
// and the Menu scene itself: the title screen with its Play button, the map board of the
// difficulty in force with the difficulty buttons, the gift button and panel, the quit pop-up,
// the mission pop-up, the share and invite buttons and the Menu music.
#pragma once

#include "content/scene_names.h"
#include "menu/menu_design.h"
#include "menu/menu_services.h"
#include "platform/core/world.h"

namespace tf {

struct MenuSceneOptions {
    MenuDesign design = LoadMenuDesign();
    // Maps that can be played; 0: as many map files as the game's data holds.
    int playableMaps = 0;
    MenuServices services = MenuServices::Game();
};

// Registers the start scene and "Menu". Load kStartScene to start the game as a player would.
void RegisterMenuScenes(World& world, MenuSceneOptions options = {});

}  // namespace tf
