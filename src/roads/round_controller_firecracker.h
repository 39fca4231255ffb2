// The second road set of a map, followed by the moving ground. It takes `instance` at its creation;
// only a negative `epsilon` becomes 0.44; copies shift every control point, the first included.
#pragma once

#include "roads/road_set.h"

namespace tf {

class RoundControllerFirecracker : public RoadSetT<RoundControllerFirecracker> {
  public:
    static constexpr RoadSetRules kRules{
        .registerAtCreation = true, .epsilonFloor = 0.0f, .shiftEntryPoint = true};
};

}  // namespace tf
