/*
 * Turns control points into the shared position and heading lists of one road. BuildRoadCurve
 * drops unusable points, samples the spline through the rest, walks those samples in equal steps
 * and finally searches back from the end for the near-base index. Nothing is logged here: what
 * goes wrong is added to `problems` for the caller. Both early returns leave the two lists empty
 * and alarmIndex at -2.
 */
#include "roads/road_curve.h"

#include <cmath>

#include "roads/path_spacing.h"
#include "roads/spline.h"

namespace tf {

namespace {
bool IsFinite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

std::string Describe(Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The control points a curve can pass through, in order.
std::vector<Vec3> UsablePoints(const std::vector<Vec3>& points, std::vector<std::string>& problems) {
    std::vector<Vec3> usable;
    usable.reserve(points.size());
    auto which = [&](size_t i) {
        return "control point " + std::to_string(i + 1) + " " + Describe(points[i]);
    };
    // The comparison is with the last point kept, not the previous input: A, NaN, A leaves a
    // single A. Only neighbours are compared, so a closed loop A, B, C, A keeps its last point.
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsFinite(points[i])) {
            problems.push_back(which(i) + " is not a finite position; left out");
        } else if (!usable.empty() && usable.back().ApproxEquals(points[i])) {
            problems.push_back(which(i) + " repeats the point before it; left out");
        } else {
            usable.push_back(points[i]);
        }
    }
    return usable;
}
}  // namespace

RoadPoints EmptyRoadPoints() {
    return std::make_shared<const std::vector<Vec3>>();
}
RoadAngles EmptyRoadAngles() {
    return std::make_shared<const std::vector<float>>();
}

int AlarmIndexOf(const std::vector<Vec3>& points) {
    // The cast comes before the subtraction, so an empty list gives -2 instead of wrapping round.
    // On a straight road of 1000 positions 0.0078 apart, 4.68 units are 600 steps, so the walk
    // goes from 998 down to about 399.
    int index = static_cast<int>(points.size()) - 2;
    if (index < 1) return index;  // also keeps back() off an empty list
    const Vec3 last = points.back();
    while (index >= 1 && Distance2D(points[static_cast<size_t>(index)], last) < kNearBaseDistance) --index;
    return index;
}

RoadCurve BuildRoadCurve(const std::vector<Vec3>& controlPoints, float spacing) {
    RoadCurve curve;
    // Written as a negated test so that NaN, which fails every comparison, is caught too.
    if (!(spacing > 0) || !std::isfinite(spacing)) {
        curve.problems.push_back("spacing " + std::to_string(spacing) + " is not a positive number; using " +
                                 std::to_string(kRoadSpacing));
        spacing = kRoadSpacing;
    }
    const std::vector<Vec3> usable = UsablePoints(controlPoints, curve.problems);
    if (usable.size() < 2) {
        curve.problems.push_back("fewer than two usable control points (" + std::to_string(usable.size()) +
                                 " of " + std::to_string(controlPoints.size()) +
                                 "); the road has no positions");
        return curve;
    }
    curve.rawSamples = SampleRoad(usable);
    SpacedRoad spaced = SpaceEvenly(curve.rawSamples, spacing);
    if (spaced.issue == SpacedRoad::Issue::notBuilt) {
        curve.problems.push_back("the road is too long for steps of " + std::to_string(spacing) + " (over " +
                                 std::to_string(kMaxRoadPositions) +
                                 " positions) or its coordinates are too large; the road has no positions");
        return curve;
    }
    if (spaced.issue == SpacedRoad::Issue::stalled)
        curve.problems.push_back("coordinates too large for steps of " + std::to_string(spacing) +
                                 "; some positions jump");
    // Must come before the moves below, which take the positions out of `spaced`.
    curve.alarmIndex = AlarmIndexOf(spaced.points);
    curve.points = std::make_shared<const std::vector<Vec3>>(std::move(spaced.points));
    curve.angles = std::make_shared<const std::vector<float>>(std::move(spaced.angles));
    return curve;
}

}  // namespace tf
