// The arithmetic of the camera's limits: the largest zoom a map's rectangle allows at each
// aspect, the clamp that keeps the view inside it, and the zoom anchor's push.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "camera/camera_limits.h"

namespace tf {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(CameraLimits, TheLargestZoomIsTheHalfHeightUnlessTheWidthLimitsItFirst) {
    struct Case {
        const char* what;
        Vec2 half;
        float aspect;
        float size;
    };
    for (const Case c : {
             Case{"4:3 on a wide map: the height limits", {6, 3.3f}, 4.0f / 3, 3.3f},
             Case{"16:9 on a wide map: the height limits", {6, 3.3f}, 16.0f / 9, 3.3f},
             Case{"21:9: the width limits", {6, 3.3f}, 21.0f / 9, 6 / (21.0f / 9)},
             Case{"a map wider than tall for the screen: the half-height", {20, 2}, 16.0f / 9, 2},
             Case{"a narrow map: the width", {2, 5}, 1, 2},
             Case{"a rectangle of no size", {0, 0}, 16.0f / 9, 0},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(MaxOrthographicSize(c.half, c.aspect), c.size, 1e-5f);
    }
}

TEST(CameraLimits, AnAspectThatIsNoNumberFallsBackToTheGivenOne) {
    for (const float bad : {0.0f, -1.0f, kInf, kNaN}) EXPECT_EQ(UsableAspect(bad, 1.5f), 1.5f) << bad;
    EXPECT_EQ(UsableAspect(2.0f, 1.5f), 2.0f);
}

TEST(CameraLimits, TheClampFixesOneAxisPerCallXFirst) {
    const Vec2 half{6, 3.3f};
    const float size = 2, aspect = 2;  // the centre may go 2 along x and 1.3 along y
    struct Case {
        Vec2 from, to;
    };
    for (const Case c : {Case{{5, 0}, {2, 0}}, Case{{-5, 3}, {-2, 3}},  // x first, y left for the next call
                         Case{{1, 3}, {1, 1.3f}}, Case{{1, -3}, {1, -1.3f}}, Case{{1, 1}, {1, 1}}}) {
        const Vec2 got = ClampOneAxis(c.from, half, size, aspect);
        EXPECT_NEAR(got.x, c.to.x, 1e-5f) << c.from.x << "," << c.from.y;
        EXPECT_NEAR(got.y, c.to.y, 1e-5f) << c.from.x << "," << c.from.y;
    }
    EXPECT_FALSE(ClampedCentre({1, 1}, half, size, aspect)) << "within bounds: nothing to do";
    ASSERT_TRUE(ClampedCentre({9, 9}, half, size, aspect));
    EXPECT_EQ(*ClampedCentre({9, 9}, half, size, aspect), (Vec2{2, 9}));
}

TEST(CameraLimits, AViewLargerThanTheRectangleStaysCentredRatherThanWanderingPastIt) {
    // Twice as wide as the map: the centre may not move along x at all.
    EXPECT_EQ(CentreReach({4, 3}, 2, 4), (Vec2{0, 1}));
    EXPECT_EQ(ClampOneAxis({3, 0}, {4, 3}, 2, 4), (Vec2{0, 0}));
}

TEST(CameraLimits, ACentreThatIsNoNumberGoesBackToTheMiddle) {
    EXPECT_EQ(ClampOneAxis({kNaN, kInf}, {6, 3.3f}, 1, 16.0f / 9), (Vec2{0, 0}));
}

TEST(CameraLimits, PushFurtherMovesBAwayFromAAndLeavesItWhereItIsWithoutALine) {
    EXPECT_EQ(PushFurther({0, 0}, {3, 4}, 5), (Vec2{6, 8}));
    EXPECT_EQ(PushFurther({1, 1}, {1, 1}, 2), (Vec2{1, 1})) << "no jump to the origin";
}

}  // namespace
}  // namespace tf
