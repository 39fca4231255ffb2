#include "roads/passing_scenery.h"

#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "roads/road_walk.h"
#include "roads/round_controller.h"

namespace tf {

void PassingScenery::Start() {
    TF_TRACE("followerSpawned", {"kind", "scenery"});
    SetSpeed(speedMove);
}

Task PassingScenery::Travel(float speed) {
    co_await WaitUntil([] { return RoundController::Ready(); });
    // Any road, any of its variants: the roads are numbered in blocks of variants, so a plain
    // road count taken as a flat index would only ever pick variants of the first road.
    Random& random = gameObject()->world()->random();
    const int roads = static_cast<int>(RoundController::instance->roadParent_Lis.size());
    const int variants = RoundController::kCopiesPerRoad + 1;
    const int curve = random.Range(0, roads) * variants + random.Range(0, variants);
    co_await MoveByList(RoundController::GetPointOnRoad(curve), RoundController::GetRotateZ(curve), speed);
}

Task PassingScenery::MoveByList(RoadPoints points, RoadAngles angles, float speed) {
    co_await WaitSeconds(gameObject()->world()->random().Range(0.0f, kLongestDelaySeconds));
    const int count = static_cast<int>(std::min(points->size(), angles->size()));
    const RoadPace pace = PaceOf(speed, true);
    for (int i = 0; i < count; i += pace.step) {
        GameObject& self = *gameObject();
        self.SetPosition((*points)[static_cast<size_t>(i)]);
        TurnTowards(self, (*angles)[static_cast<size_t>(i)], speedRotate, self.world()->time().deltaTime());
        co_await WaitSeconds(pace.waitSeconds);
    }
    gameObject()->SetActive(false);
}

}  // namespace tf
