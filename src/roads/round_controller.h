// The enemies' road set, one per map. It takes `instance` on its first frame tick; an `epsilon`
// below 0.02 becomes 0.44; copies keep the first control point, so every variant of a road
// starts at the designed entry point.
#pragma once

#include "roads/road_set.h"

namespace tf {

class RoundController : public RoadSetT<RoundController> {
  public:
    static constexpr RoadSetRules kRules{
        .registerAtCreation = false, .epsilonFloor = 0.02f, .shiftEntryPoint = false};
};

}  // namespace tf
