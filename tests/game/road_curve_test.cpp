// The curve of one road, from control points to spaced positions and headings: straight
// two-point roads, closed loops, axis-aligned stretches, the near-base index, the spacing, and
// input that cannot be used as it is.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "roads/path_spacing.h"
#include "roads/road_curve.h"
#include "roads/spline.h"

namespace tf {
namespace {

using ::testing::HasSubstr;
using ::testing::Values;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Distance of p from the line through a and b, in the xy plane.
float OffLine(Vec3 p, Vec3 a, Vec3 b) {
    return std::fabs(Cross((b - a).xy().Normalized(), (p - a).xy()));
}

std::string AllProblems(const RoadCurve& curve) {
    std::string all;
    for (const std::string& p : curve.problems) all += p + "\n";
    return all;
}

// --- Two control points.

struct Segment {
    Vec3 from, to;
};

class RoadCurveStraight : public ::testing::TestWithParam<Segment> {};

TEST_P(RoadCurveStraight, RunsAlongTheSegmentFromTheFirstPointToTheSecond) {
    const auto [from, to] = GetParam();
    const RoadCurve curve = BuildRoadCurve({from, to}, kRoadSpacing);
    EXPECT_TRUE(curve.problems.empty()) << AllProblems(curve);
    const std::vector<Vec3>& points = *curve.points;
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points.front(), from);
    EXPECT_LT(Distance(points.back(), to), 1e-4f);
    const Vec2 dir = (to - from).xy();
    float along = -1;
    for (Vec3 p : points) {
        EXPECT_LT(OffLine(p, from, to), 1e-4f);
        EXPECT_NEAR(p.z, from.z, 1e-4f);
        const float t = Dot((p - from).xy(), dir) / dir.SqrLength();
        EXPECT_GE(t, along - 1e-6f) << "the curve turns back";
        along = t;
    }
    const float heading = std::atan2(dir.y, dir.x) * kRad2Deg;
    for (float a : *curve.angles) EXPECT_NEAR(DeltaAngle(a, heading), 0, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(RoadSegments, RoadCurveStraight,
                         Values(Segment{{0, 0}, {3, 0}}, Segment{{1, 1}, {-2, 4}},
                                Segment{{0.5f, 2}, {0.5f, -3}}, Segment{{-4, -1, 2}, {4, 1, 2}},
                                Segment{{5, 5}, {5.1f, 5.05f}}));

// --- Raw samples.

TEST(RoadCurve, TwentySamplesPerControlPointFromTheFirstPointToTheLast) {
    const std::vector<std::vector<Vec3>> roads = {
        {{0, 0}, {2, 1}},
        {{0, 0}, {2, 1}, {3, -1}},
        {{-5, 2}, {-3, 1}, {-1, 2}, {1, 0}, {3, 1}, {5, -2}},
    };
    for (const auto& control : roads) {
        const std::vector<Vec3> samples = SampleRoad(control);
        ASSERT_EQ(samples.size(), 20 * control.size() + 1);
        EXPECT_EQ(samples.front(), control.front());
        EXPECT_LT(Distance(samples.back(), control.back()), 1e-5f);
        EXPECT_EQ(BuildRoadCurve(control, kRoadSpacing).rawSamples, samples);
    }
}

TEST(RoadCurve, PassesThroughEveryControlPoint) {
    const std::vector<Vec3> control = {{-5, 2}, {-3, 1}, {-1, 2}, {1, 0}, {3, 1}, {5, -2}};
    const std::vector<Vec3> extended = PathControlPointGenerator(control);
    const int sections = static_cast<int>(control.size()) - 1;
    for (int k = 0; k <= sections; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(sections);
        EXPECT_LT(Distance(Interp(extended, t), control[static_cast<size_t>(k)]), 1e-5f) << "point " << k;
    }
}

// --- Closed loops.

// Heading of the curve as it leaves its first point and as it arrives at its last.
std::pair<float, float> EndHeadings(const std::vector<Vec3>& control) {
    const std::vector<Vec3> e = PathControlPointGenerator(control);
    constexpr float dt = 1e-3f;
    return {HeadingDegrees(Interp(e, 0), Interp(e, dt)), HeadingDegrees(Interp(e, 1 - dt), Interp(e, 1))};
}

TEST(RoadCurve, ClosedLoopLeavesAndArrivesWithTheSameTangent) {
    // A square walked anticlockwise from its lower left corner: across the join the curve
    // heads from the last side into the first one, down and to the right.
    for (Vec3 last : {Vec3{0, 0}, Vec3{0, 1e-6f}}) {
        const auto [leave, arrive] = EndHeadings({{0, 0}, {2, 0}, {2, 2}, {0, 2}, last});
        EXPECT_NEAR(leave, -45, 1);
        EXPECT_NEAR(arrive, -45, 1);
    }
    // Open, the same square mirrors its ends: it leaves along the first side, arrives along
    // the last.
    const auto [leave, arrive] = EndHeadings({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0.5f}});
    EXPECT_NEAR(leave, 0, 1);
    EXPECT_NEAR(arrive, -90, 1);
}

// --- Headings on axis-aligned stretches.

struct AxisTail {
    const char* name;
    std::vector<Vec3> control;  // a bend, then a straight tail on the line below
    bool tailAlongX;            // the tail keeps y (else x) at `line`
    float line;
    float axisHeading;
};

class RoadCurveAxisTail : public ::testing::TestWithParam<AxisTail> {};

TEST_P(RoadCurveAxisTail, CarriesTheLastHeadingThatWasNotOnAnAxis) {
    const AxisTail& c = GetParam();
    const RoadCurve curve = BuildRoadCurve(c.control, kRoadSpacing);
    const std::vector<Vec3>& points = *curve.points;
    const std::vector<float>& angles = *curve.angles;
    ASSERT_EQ(points.size(), angles.size());
    auto onLine = [&](Vec3 p) { return (c.tailAlongX ? p.y : p.x) == c.line; };
    size_t last = points.size();
    for (size_t i = 0; i < points.size(); ++i)
        if (!onLine(points[i])) last = i;
    ASSERT_LT(last, points.size() - 100) << "no straight tail";
    const float carried = angles[last];
    EXPECT_FALSE(IsReplacedHeading(carried));
    EXPECT_LT(std::fabs(DeltaAngle(carried, c.axisHeading)), 10) << carried;
    for (size_t i = last + 1; i < points.size(); ++i) ASSERT_EQ(angles[i], carried) << "position " << i;
}

INSTANTIATE_TEST_SUITE_P(RoadDirections, RoadCurveAxisTail,
                         Values(AxisTail{"right", {{0, 0}, {1, 1}, {3, 1}, {5, 1}}, true, 1, 0},
                                AxisTail{"left", {{0, 0}, {-1, 1}, {-3, 1}, {-5, 1}}, true, 1, 180},
                                AxisTail{"up", {{0, 0}, {1, 1}, {1, 3}, {1, 5}}, false, 1, 90},
                                AxisTail{"down", {{0, 0}, {1, -1}, {1, -3}, {1, -5}}, false, 1, -90}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoadCurve, ARoadStartingAlongAnAxisKeepsItsFirstHeading) {
    const std::pair<Vec3, float> ends[] = {{{4, 0}, 0}, {{0, 4}, 90}, {{-4, 0}, 180}, {{0, -4}, -90}};
    for (const auto& [end, heading] : ends) {
        const RoadCurve curve = BuildRoadCurve({{0, 0}, end}, kRoadSpacing);
        for (float a : *curve.angles) ASSERT_EQ(a, heading);
    }
}

// --- Spacing.

TEST(RoadCurve, PositionsAreOneSpacingApartExceptWhereTheyLandOnASample) {
    const std::vector<Vec3> control = {{-5, 2}, {-3, 1}, {-1, 2.5f}, {1, 0}, {3, 1}, {5, -2}};
    for (float spacing : {kRoadSpacing, 0.05f, 0.3f}) {
        const RoadCurve curve = BuildRoadCurve(control, spacing);
        const std::vector<Vec3>& points = *curve.points;
        EXPECT_EQ(points.front(), curve.rawSamples.front());
        EXPECT_EQ(points.back(), curve.rawSamples.back());
        size_t shortSteps = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            const float d = Distance(points[i - 1], points[i]);
            ASSERT_LE(d, spacing * 1.0001f) << "step " << i;
            if (d < spacing * 0.999f) ++shortSteps;
        }
        EXPECT_LT(shortSteps, curve.rawSamples.size());
    }
}

TEST(RoadCurve, TwentyUnitsGiveAbout2600Positions) {
    // 40 stretches of 0.5 units between samples, each 64 full steps and a short one, after the
    // first position.
    EXPECT_EQ(BuildRoadCurve({{0, 0}, {20, 0}}, kRoadSpacing).points->size(), 40u * 65 + 1);
}

// --- Near-base index.

TEST(RoadCurve, RoadShorterThanTheNearBaseDistanceGetsAlarmIndexZero) {
    for (float length : {0.05f, 3.0f, 4.684f}) {
        const RoadCurve curve = BuildRoadCurve({{1, 1}, {1 + length, 1}}, kRoadSpacing);
        EXPECT_EQ(curve.alarmIndex, 0) << length;
    }
    EXPECT_GT(BuildRoadCurve({{1, 1}, {5.7f, 1}}, kRoadSpacing).alarmIndex, 0);
}

TEST(RoadCurve, AlarmIndexIsTheLastPositionAtLeastTheNearBaseDistanceFromTheEnd) {
    const RoadCurve curve = BuildRoadCurve({{0, 0}, {4, 3}, {10, 1}}, kRoadSpacing);
    const std::vector<Vec3>& points = *curve.points;
    const auto i = static_cast<size_t>(curve.alarmIndex);
    ASSERT_GT(i, 0u);
    EXPECT_GE(Distance2D(points[i], points.back()), 4.68f);
    EXPECT_LT(Distance2D(points[i + 1], points.back()), 4.68f);
}

struct AlarmCase {
    const char* name;
    std::vector<Vec3> points;
    int alarmIndex;
};

class RoadCurveAlarm : public ::testing::TestWithParam<AlarmCase> {};

TEST_P(RoadCurveAlarm, WalksBackFromTheSecondToLast) {
    EXPECT_EQ(AlarmIndexOf(GetParam().points), GetParam().alarmIndex);
}

INSTANTIATE_TEST_SUITE_P(RoadLists, RoadCurveAlarm,
                         Values(AlarmCase{"empty", {}, -2}, AlarmCase{"one", {{0, 0}}, -1},
                                AlarmCase{"two", {{0, 0}, {9, 0}}, 0},
                                AlarmCase{"all_far", {{0, 0}, {10, 0}, {20, 0}, {30, 0}}, 2},
                                // The walk stops at the first far position; earlier close ones do not count.
                                AlarmCase{"u_turn", {{0, 0}, {10, 0}, {1, 0}, {0.5f, 0}, {0, 0}}, 1},
                                // Only x and y count.
                                AlarmCase{"height_ignored", {{0, 0}, {10, 0}, {1, 0, 50}, {0, 0}}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Input that cannot be used as it is.

struct BadInput {
    const char* name;
    std::vector<Vec3> control;
    float spacing;
    const char* problem;
    // The curve of these points at the default spacing, or none: the road gets no positions.
    std::vector<Vec3> sameAs;
};

class RoadCurveBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(RoadCurveBadInput, IsReportedAndNeverBreaksTheLists) {
    const BadInput& c = GetParam();
    const RoadCurve curve = BuildRoadCurve(c.control, c.spacing);
    EXPECT_THAT(AllProblems(curve), HasSubstr(c.problem));
    ASSERT_TRUE(curve.points && curve.angles);
    EXPECT_EQ(curve.points->size(), curve.angles->size());
    if (c.sameAs.empty()) {
        EXPECT_TRUE(curve.points->empty());
        EXPECT_EQ(curve.alarmIndex, -2);
    } else {
        const RoadCurve expected = BuildRoadCurve(c.sameAs, kRoadSpacing);
        EXPECT_EQ(*curve.points, *expected.points);
        EXPECT_EQ(*curve.angles, *expected.angles);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RoadCases, RoadCurveBadInput,
    Values(
        BadInput{"nan_point", {{0, 0}, {kNaN, 1}, {3, 0}}, kRoadSpacing, "control point 2", {{0, 0}, {3, 0}}},
        BadInput{"infinite_point",
                 {{0, 0}, {3, 0}, {1, 1, kInf}},
                 kRoadSpacing,
                 "not a finite position",
                 {{0, 0}, {3, 0}}},
        BadInput{"duplicate",
                 {{0, 0}, {0, 0}, {3, 0}},
                 kRoadSpacing,
                 "repeats the point before it",
                 {{0, 0}, {3, 0}}},
        BadInput{"one_point", {{1, 1}}, kRoadSpacing, "fewer than two usable control points", {}},
        BadInput{"no_points", {}, kRoadSpacing, "fewer than two usable control points", {}},
        BadInput{"all_the_same", {{2, 2}, {2, 2}, {2, 2}}, kRoadSpacing, "fewer than two usable", {}},
        BadInput{"all_nan", {{kNaN, 0}, {0, kNaN}}, kRoadSpacing, "fewer than two usable", {}},
        BadInput{"overflowing", {{-3e38f, 0}, {3e38f, 0}}, kRoadSpacing, "coordinates are too large", {}},
        BadInput{"spacing_too_fine", {{0, 0}, {30, 0}}, 1e-9f, "too long for steps", {}},
        BadInput{"zero_spacing", {{0, 0}, {1, 2}}, 0, "not a positive number", {{0, 0}, {1, 2}}},
        BadInput{"negative_spacing", {{0, 0}, {1, 2}}, -1, "not a positive number", {{0, 0}, {1, 2}}},
        BadInput{"nan_spacing", {{0, 0}, {1, 2}}, kNaN, "not a positive number", {{0, 0}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoadCurve, CoordinatesTooLargeForTheSpacingStillFinish) {
    // At 1e7 a float cannot move by 0.0078: the cursor would never arrive.
    const RoadCurve curve = BuildRoadCurve({{1e7f, 0}, {1e7f + 100, 0}}, kRoadSpacing);
    EXPECT_THAT(AllProblems(curve), HasSubstr("coordinates too large"));
    EXPECT_EQ(curve.points->back(), curve.rawSamples.back());
    EXPECT_EQ(curve.points->size(), curve.angles->size());
}

TEST(RoadCurve, SoundRoadsReportNothing) {
    EXPECT_TRUE(BuildRoadCurve({{-5, 2}, {-3, 1}, {-1, 2.5f}, {1, 0}}, kRoadSpacing).problems.empty());
    // The closed loop repeats its first point at the end, which is not a repetition.
    EXPECT_TRUE(BuildRoadCurve({{0, 0}, {2, 0}, {2, 2}, {0, 0}}, kRoadSpacing).problems.empty());
}

}  // namespace
}  // namespace tf
