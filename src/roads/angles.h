// Angles for pictures that point along their local up axis: the z rotation that turns such a
// picture at a position towards a target.
#pragma once

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace tf {

// atan2 from `from` to `to` in degrees, minus 90 (a picture pointing up faces the target).
float AngleFromPosToPos(Vec3 from, Vec3 to);
float AngleFromObjToPos(const GameObject& obj, Vec3 target);
float AngleFromObjToObj(const GameObject& obj, const GameObject& target);

}  // namespace tf
