// Reading what follows roads on a map besides the enemies, from the map file:
//
//   "landRoads": [[[x, y], ...], ...],
//   "lands": [{"position": [x, y], "size": [w, h], "isMove": true, "roadIndex": 0,
//              "speedMove": 2.5, "speedRotate": 3, "directRotateDefault": 0,
//              "buildSpots": [[dx, dy], ...],
//              "turn": {"rotateVelocityMin": -1.5, "rotateVelocityMax": 1.5,
//                       "timeWaitVelocity0": 1, "timeWaitVelocityMax": 4,
//                       "speedRotate": 0.2, "angleMax": 0, "angleMin": 0}}],
//   "passingScenery": [{"kind": "Cart" or "Birds", "speedMove": 2, "speedRotate": 4}]
//
// Every key may be left out (MapData's defaults stay). Problems read "<JSON path>: <reason>".
#pragma once

#include <string>
#include <vector>

#include "content/maps/map_data.h"
#include "platform/core/json_fields.h"

namespace tf {

// Format bounds of a map's positions; where things may stand on the field is a content rule.
inline constexpr float kMapPointLimit = 100;

void ReadMapFollowers(FieldReader& fields, MapData& map, std::vector<std::string>& problems);

}  // namespace tf
