// The map template built from a checked map: what the level controller copies into the Play
// scene. Its children, by name:
//
//   "Background"            the ground picture, roads and spots drawn in
//   "RoadPoints<h>"         shared control points (when the map has any)
//   "RoundController"       the road set, roads "Path0", "Path1", ... (road 0 a land road)
//   "BuildSpots"            the spots "LandPut0", "LandPut1", ..., each with the marker
//                           "LandPutFireCracker": a 2D box collider on the build-spot layer,
//                           hidden except while something is being placed
//   "RoadDirection"         the arrows that run along every road at the level's start
//   "Subways"               objects named "Subway" with a trigger box: enemies inside are underground
//   "DarkNight"             the night overlay (only on a night map)
//   "CameraRect"            marks the bottom-left corner of the rectangle (centred on the
//                           origin) that the art fills and the camera never looks past
//   "EnemyMoveController"   the wave controller: the wave table, the land kinds as gameObjectMove,
//                           the boats as obj_Sea, the build-spot markers as landPutFirecracker
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_data.h"
#include "content/maps/map_field.h"
#include "platform/core/world.h"

namespace tf {

struct MapBuildOptions {
    // Resolution of the background picture; 0 leaves the background out.
    float backgroundPixelsPerUnit = 200;
};

// The template names of the enemy kinds the map's waves use.
struct MapEnemyTemplates {
    std::vector<std::string> gameObjectMove;  // land kinds, entry kind - 1
    std::vector<std::string> obj_Sea;         // boats, entry 0 the ordinary boat
};

// The name of map n's template in the level controller's objectMap: "Map1", "Map2", ...
std::string MapTemplateName(int n);

// Registers `name` in `world`, built on first use. The map must have passed MapRuleProblems and
// the enemy templates must be registered by then.
void RegisterMapTemplate(World& world, const std::string& name, const MapData& map,
                         const MapEnemyTemplates& enemies, const MapBuildOptions& options = {});

}  // namespace tf
