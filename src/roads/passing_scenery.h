// Scenery that crosses the map once along one of the enemies' roads, after a random delay of up
// to ten seconds, and is gone at the road's end: a farm cart, a flock of birds, a patrol boat.
// It picks its road once the map's road set is built.
#pragma once

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/handle.h"
#include "roads/road_curve.h"
#include "roads/road_walk.h"

namespace tf {

class PassingScenery : public ComponentT<PassingScenery, RoadTraveller> {
  public:
    static constexpr float kLongestDelaySeconds = 10;

    // --- Scene-set.
    float speedMove = 1;    // road points a frame from 1 on; slower speeds step less often
    float speedRotate = 4;  // easing of the heading

    void Start() override;

  protected:
    // Once along a randomly picked road and variant.
    Task Travel(float speed) override;

  private:
    Task MoveByList(RoadPoints points, RoadAngles angles, float speed);
};

}  // namespace tf
