#include "roads/path_spacing.h"

#include <cmath>

namespace tf {

namespace {
// Steps needed to cover `distance`, rounded up, or infinite/NaN for samples that are not finite.
double Steps(float distance, float spacing) {
    return std::ceil(static_cast<double>(distance) / static_cast<double>(spacing));
}

// An upper bound on the positions made from these samples: each stretch between two samples
// takes its steps rounded up, and at most two more when rounding goes against it.
double PositionBound(const std::vector<Vec3>& samples, float spacing) {
    double bound = 1;
    for (size_t i = 1; i < samples.size(); ++i)
        bound += Steps(Distance(samples[i - 1], samples[i]), spacing) + 2;
    return bound;
}
}  // namespace

float HeadingDegrees(Vec3 from, Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f;
}

bool IsReplacedHeading(float degrees) {
    return degrees == 0 || degrees == 90 || degrees == -90 || degrees == 180 || degrees == 270 ||
           degrees == 360;
}

SpacedRoad SpaceEvenly(const std::vector<Vec3>& samples, float spacing) {
    SpacedRoad out;
    if (samples.empty()) return out;
    const double bound = PositionBound(samples, spacing);
    if (!(spacing > 0) || !(bound <= static_cast<double>(kMaxRoadPositions))) {
        out.issue = SpacedRoad::Issue::notBuilt;
        return out;
    }
    out.points.reserve(static_cast<size_t>(bound));
    out.angles.reserve(static_cast<size_t>(bound));
    Vec3 cursor = samples[0];
    float kept = samples.size() > 1 ? HeadingDegrees(samples[0], samples[1]) : 0.0f;
    out.points.push_back(cursor);
    out.angles.push_back(kept);
    for (size_t i = 1; i < samples.size(); ++i) {
        const Vec3 target = samples[i];
        // The bound above keeps this small; a cursor that has not arrived by then is stuck.
        const auto limit = static_cast<size_t>(Steps(Distance(cursor, target), spacing)) + 1;
        for (size_t steps = 1; cursor != target; ++steps) {
            const bool stuck = steps > limit;
            cursor = stuck ? target : MoveTowards(cursor, target, spacing);
            out.points.push_back(cursor);
            // On the sample the heading is atan2(0, 0) = 0, always replaced.
            if (cursor != target) {
                const float heading = HeadingDegrees(cursor, target);
                if (!IsReplacedHeading(heading)) kept = heading;
            }
            out.angles.push_back(kept);
            if (stuck) {
                out.issue = SpacedRoad::Issue::stalled;
                break;
            }
        }
    }
    return out;
}

}  // namespace tf
