// Evenly spaced positions along a road's raw samples, with the heading at each position.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace tf {

// The most positions one road may have (about 1,500 world units at the default spacing).
inline constexpr size_t kMaxRoadPositions = 200000;

// Heading from one point to another in degrees, -180..180, as atan2 gives it.
float HeadingDegrees(Vec3 from, Vec3 to);

// Headings that come out exactly on an axis (0, 90, -90, 180, 270, 360) are not trusted: the step
// that lands on a sample has no direction, and they stand in for it.
bool IsReplacedHeading(float degrees);

struct SpacedRoad {
    enum class Issue {
        none,
        // The spacing is not a positive number, or the samples are not finite or would need more
        // than kMaxRoadPositions positions: nothing was made.
        notBuilt,
        // Some sample could not be reached in steps of the spacing (coordinates too large for
        // it); the cursor was put on that sample directly.
        stalled,
    };
    std::vector<Vec3> points;
    std::vector<float> angles;  // one per point
    Issue issue = Issue::none;
};

// The first sample, then a cursor moving from sample to sample by at most `spacing` per step,
// one position per step. Each position's heading points at the sample being approached; an
// axis heading is replaced by the last heading that was not. The first heading (first sample
// towards the second) has nothing before it and is kept as it is. Always terminates.
SpacedRoad SpaceEvenly(const std::vector<Vec3>& samples, float spacing);

}  // namespace tf
