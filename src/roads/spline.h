// The smooth curve through a road's control points: a uniform Catmull-Rom spline whose ends are
// given a tangent by mirroring the end points once (or by wrapping round on a closed loop).
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace tf {

// Raw samples per control point.
inline constexpr int kSamplesPerControlPoint = 20;

// The control points with one extra entry at each end: P1 + (P1 - P2) in front and PN + (PN - PN-1)
// behind; a closed loop (first point equal to the last) takes PN-1 and P2 instead. Needs at least
// two points.
std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& points);

// The spline point at t in [0, 1] of an extended array of at least four entries.
Vec3 Interp(const std::vector<Vec3>& extended, float t);

// 20 x N + 1 evenly timed points of the spline through N >= 2 control points, from the first
// control point to the last.
std::vector<Vec3> SampleRoad(const std::vector<Vec3>& controlPoints);

}  // namespace tf
