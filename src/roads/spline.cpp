/*
 * Samples a smooth curve that passes through the control points. SampleRoad extends the points by
 * one at each end, then calls Interp at equal steps of t. The extra entries only shape the
 * tangents at the ends; the curve does not reach them.
 */
#include "roads/spline.h"

#include <algorithm>
#include <cmath>

namespace tf {

std::vector<Vec3> PathControlPointGenerator(const std::vector<Vec3>& points) {
    const size_t n = points.size();
    std::vector<Vec3> e(n + 2);
    std::copy(points.begin(), points.end(), e.begin() + 1);
    e[0] = e[1] + (e[1] - e[2]);
    e[n + 1] = e[n] + (e[n] - e[n - 1]);
    if (e[1].ApproxEquals(e[n])) {
        e[0] = e[n - 1];
        e[n + 1] = e[2];
    }
    return e;
}

Vec3 Interp(const std::vector<Vec3>& extended, float t) {
    const int sections = static_cast<int>(extended.size()) - 3;
    const float scaled = t * static_cast<float>(sections);
    // At t = 1 the floor equals `sections`, one too far, so k is clamped and u becomes 1, which
    // lands on the last control point. With 4 control points there are 3 sections: t = 0.5 scales
    // to 1.5, giving k = 1 and u = 0.5, halfway in time between the second and third points.
    const int k = std::min(static_cast<int>(std::floor(scaled)), sections - 1);
    const float u = scaled - static_cast<float>(k);
    const Vec3 a = extended[static_cast<size_t>(k)];
    const Vec3 b = extended[static_cast<size_t>(k) + 1];
    const Vec3 c = extended[static_cast<size_t>(k) + 2];
    const Vec3 d = extended[static_cast<size_t>(k) + 3];
    return ((-a + b * 3.0f - c * 3.0f + d) * (u * u * u) + (a * 2.0f - b * 5.0f + c * 4.0f - d) * (u * u) +
            (-a + c) * u + b * 2.0f) *
           0.5f;
}

std::vector<Vec3> SampleRoad(const std::vector<Vec3>& controlPoints) {
    const std::vector<Vec3> extended = PathControlPointGenerator(controlPoints);
    const int n = kSamplesPerControlPoint * static_cast<int>(controlPoints.size());
    std::vector<Vec3> samples;
    samples.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        samples.push_back(Interp(extended, static_cast<float>(i) / static_cast<float>(n)));
    return samples;
}

}  // namespace tf
