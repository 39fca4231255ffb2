/*
 * Computes z rotations from the x and y offsets between two points; their z is ignored.
 */
#include "roads/angles.h"

#include <cmath>

namespace tf {

float AngleFromPosToPos(Vec3 from, Vec3 to) {
    // Straight up gives 90 - 90 = 0, straight right 0 - 90 = -90.
    return std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg - 90;
}

float AngleFromObjToPos(const GameObject& obj, Vec3 target) {
    return AngleFromPosToPos(obj.position(), target);
}

float AngleFromObjToObj(const GameObject& obj, const GameObject& target) {
    return AngleFromPosToPos(obj.position(), target.position());
}

}  // namespace tf
