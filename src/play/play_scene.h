// The Play scene ("GamePlay"): the main camera, the sound manager, the HUD labels, the buy
// buttons with their camera, the wave button, the controls (`ButtonGame`) and the level
// controller with the map templates of the data folder. The controller then places the map
// that "Map" names; firecrackers are bought by dragging a buy button onto a build spot.
#pragma once

#include <string>

#include "content/content_dir.h"
#include "content/scene_names.h"
#include "platform/core/world.h"

namespace tf {

struct PlaySceneOptions {
    std::string dataDir = ContentDir();
    int maps = 0;  // map files 1..maps; 0 counts the files of dataDir
    // The first map teaches a new player, lesson by lesson (every play of map 1, as nothing of it
    // is stored). Tests of other parts of map 1 leave the lessons out: a lesson holds the game
    // until the player does what it shows.
    bool firstMapTutorial = true;
};

void RegisterPlayScene(World& world, PlaySceneOptions options = {});

}  // namespace tf
