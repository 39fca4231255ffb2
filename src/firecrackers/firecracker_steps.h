// Step counting of the upgrade and hellfire-charge sequences. Their steps (a hundredth of the
// whole time) may be shorter than a frame; counting whole steps since the start instead of
// chaining one wait per step keeps the whole time right, values falling within one frame are
// then passed together.
#pragma once

#include <cmath>

#include "platform/core/time.h"

namespace tf {

// Whole steps of `step` seconds from `start` to `now`, at most `cap`; `cap` for a step of 0.
inline int WholeStepsSince(double start, double now, float step, int cap) {
    if (step <= 0) return cap;
    const double steps = std::floor((now - start + GameTime::kEpsilon) / step);
    return steps >= cap ? cap : static_cast<int>(steps);
}

}  // namespace tf
