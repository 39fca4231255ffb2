// A map's wave controller from plain data, for the map template builders.
#pragma once

#include <string>
#include <vector>

#include "content/maps/wave_table.h"
#include "enemies/enemy_move_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace tf {

struct WaveSetup {
    WaveTable dataMap;
    std::vector<std::string> gameObjectMove;  // enemy template names: entry kind - 1
    std::vector<std::string> obj_Sea;         // boat template names: entry 0 the ordinary boat
    bool isTurnAutomatic = true;
    bool isMapBonus = false;
    int timeNextWave = 8;
};

// Adds under `mapRoot` (a template root or a live object) the child "EnemyMoveController" with
// the wave controller and its holder of live enemies, "EnemyObjects". Template names are looked
// up in `world` (building them); an unknown one is logged and leaves its entry empty. The build
// spots, the tutorial pointer and the seams are set on the returned controller by the caller.
EnemyMoveController& AddEnemyMoveController(World& world, GameObject& mapRoot, const WaveSetup& setup);

}  // namespace tf
