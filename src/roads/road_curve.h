// A road's curve: from control points to the evenly spaced positions a mover steps through,
// the heading at each position and the near-base index. The lists are immutable and shared:
// every mover on a road holds the same list, and keeps it valid for as long as it holds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf {

using RoadPoints = std::shared_ptr<const std::vector<Vec3>>;
using RoadAngles = std::shared_ptr<const std::vector<float>>;

// New empty lists, for roads that have none.
RoadPoints EmptyRoadPoints();
RoadAngles EmptyRoadAngles();

// Default spacing of the positions, in world units: the unit of enemy speed.
inline constexpr float kRoadSpacing = 0.0078f;
// A mover is near the base from the first position this close (2D) to the end.
inline constexpr float kNearBaseDistance = 4.68f;

struct RoadCurve {
    std::vector<Vec3> rawSamples;
    RoadPoints points = EmptyRoadPoints();
    RoadAngles angles = EmptyRoadAngles();  // same length as points
    int alarmIndex = -2;                    // see AlarmIndexOf
    // What was wrong with the input, one line each; empty for a sound road.
    std::vector<std::string> problems;
};

// Index after which a mover is near the base: from count - 2, walking back while the position
// is closer than kNearBaseDistance to the last one, stopping at 0. Fewer than 3 positions keep
// count - 2.
int AlarmIndexOf(const std::vector<Vec3>& points);

// The whole curve. Points that are not finite and points that repeat the one before are left out
// (each reported); a road left with fewer than two points, or whose positions would not fit in
// memory, gets empty lists. A spacing that is not a positive number is reported and replaced by
// kRoadSpacing.
RoadCurve BuildRoadCurve(const std::vector<Vec3>& controlPoints, float spacing);

}  // namespace tf
