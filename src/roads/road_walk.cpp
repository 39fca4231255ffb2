#include "roads/road_walk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace tf {

RoadPace PaceOf(float speed, bool wholeStepsAtOne) {
    if (!(speed > 0) || !std::isfinite(speed)) return {1, 1};
    // A million points a frame already crosses any road at once; more would not fit an int.
    if (wholeStepsAtOne ? speed >= 1 : speed > 1)
        return {static_cast<int>(std::min(speed, 1e6f)), kFrameTickSeconds};
    return {1, 0.01f / speed};
}

void TurnTowards(GameObject& obj, float goalDeg, float rate, float deltaTime) {
    const float t = Clamp01(deltaTime * rate);
    obj.SetRotation(obj.rotation() + DeltaAngle(obj.rotation(), goalDeg) * t);
}

void RoadTraveller::SetSpeed(float speed) {
    if (speed >= kSlowestSpeed && speed != speedOld_) {
        travel_.Stop();
        travel_ = StartCoroutine(Travel(speed));
    } else if (speed < kSlowestSpeed) {
        travel_.Stop();
    }
    speedOld_ = speed;
}

}  // namespace tf
