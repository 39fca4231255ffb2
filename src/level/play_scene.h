// The Play scene ("GamePlay"): the main camera, the sound manager, the HUD labels and the level
// controller with the map templates of the data folder. The controller then places the map
// that "Map" names.
#pragma once

#include <string>

#include "platform/core/world.h"

namespace tf {

inline constexpr const char* kPlayScene = "GamePlay";

struct PlaySceneOptions {
    std::string dataDir = TF_DATA_ROOT;
    int maps = 10;  // map files 1..maps
};

void RegisterPlayScene(World& world, PlaySceneOptions options = {});

}  // namespace tf
