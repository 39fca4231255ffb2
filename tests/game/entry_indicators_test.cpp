// Entry indicators: where the line from the view's centre towards an entry point leaves the
// frame, and the pool in the real Play scene following the camera.
#include <cmath>

#include "camera_scene_fixture.h"
#include "roads/entry_frame.h"
#include "roads/entry_indicators.h"

namespace tf::camera_testing {
namespace {

// Works from plain geometry up to the live scene: PointOnLine and FrameCrossing are checked on
// numbers alone, then EntryIndicators is driven through SetDirectionEnemy and frames are run so
// that its arrows follow the camera. The frame here comes from its centre (1, 0) and one corner
// (-3, -2): half sizes 4 and 2 give the ranges noted beside it.
TEST(EntryFrame, TheLineFromTheCentreLeavesThroughTheSideItPointsAt) {
    const Vec2 c{1, 0};
    const EntryFrame frame = FrameAround(c, {-3, -2});  // x from -3 to 5, y from -2 to 2
    struct Case {
        const char* what;
        Vec2 target, at;
    };
    // The third case worked through: from (1, 0) towards (9, -1) the direction is (8, -1), and x
    // reaches 5 halfway, where y is -0.5. The corner case also crosses halfway, at (5, 2).
    for (const Case t : {
             Case{"straight above: the top side", {1, 9}, {1, 2}},
             Case{"straight left", {-20, 0}, {-3, 0}},
             Case{"right and a little down", {9, -1}, {5, -0.5f}},
             Case{"inside the frame, still on the border in its direction", {1, -1}, {1, -2}},
             Case{"exactly towards a corner", {9, 4}, {5, 2}},
         }) {
        SCOPED_TRACE(t.what);
        const std::optional<Vec2> at = FrameCrossing(frame, c, t.target);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(at);
        EXPECT_NEAR(at->x, t.at.x, 1e-4f);
        EXPECT_NEAR(at->y, t.at.y, 1e-4f);
    }
    EXPECT_FALSE(FrameCrossing(frame, c, c)) << "a target on the centre has no direction";
}

// PointOnLine takes an axis, the value wanted on it and two points of the line. The result is
// empty when the line runs at a constant other value on that axis, so callers must test it before
// use.
TEST(EntryFrame, ALineThatNeverTakesTheValueGivesNothingRatherThanTheOrigin) {
    EXPECT_FALSE(PointOnLine(LineAxis::Y, 3, {0, 1}, {5, 1})) << "horizontal, asked for a y";
    EXPECT_FALSE(PointOnLine(LineAxis::X, 3, {2, 0}, {2, 5})) << "vertical, asked for an x";
    EXPECT_FALSE(PointOnLine(LineAxis::X, 3, {2, 2}, {2, 2})) << "no line at all";
    EXPECT_EQ(*PointOnLine(LineAxis::Y, 4, {2, 0}, {2, 5}), (Vec2{2, 4}));
    // x = 2 lies past the second point (1, 2), so the two points define an endless line, not a
    // segment.
    EXPECT_EQ(*PointOnLine(LineAxis::X, 2, {0, 0}, {1, 2}), (Vec2{2, 4}));
}

using EntryIndicatorsTest = CameraSceneTest;

TEST_F(EntryIndicatorsTest, EachEntryPointOfATurnGetsOneIndicatorOnTheViewsBorderPointingAtIt) {
    LoadMapReady(2);
    Play(InputScript().Key(NextFrame(), "Home"), 2);
    EntryIndicators& control = *EntryIndicators::instance;
    control.ResetLisPosAppearEnemy();
    control.SetDirectionEnemy({-9, 1, 0});
    // Only 0.05 away from the first call, which is close enough to count as the same entry and
    // light no second arrow.
    control.SetDirectionEnemy({-9.05f, 1, 0});  // the same entry point
    engine.RunFrame();
    int shown = 0;
    for (const auto& h : control.lisDirectionEnemy) shown += h->gameObject()->activeSelf();
    EXPECT_EQ(shown, 1);
    const GameObject& arrow = *control.lisDirectionEnemy[0]->gameObject();
    // Half the view's width in world units. The border checks measure from x = 0, so they rely on
    // the view being centred there.
    const float half = Size() * Field().aspect();
    EXPECT_LT(arrow.position().x, -half * 0.7f) << "at the left border";
    EXPECT_GT(arrow.position().x, -half);
    // At rotation 0 the arrow points up, hence the added 90 degrees. The cosine avoids trouble
    // with angles a full turn apart, and 0.05 allows about 18 degrees either way.
    EXPECT_NEAR(std::cos((arrow.rotation() + 90) * kDeg2Rad), -1, 0.05f) << "pointing left, at the entry";

    // Zoomed out to twice the reference size: twice as large and still on the border.
    const Vec2 before = arrow.position().xy();
    Field().orthographicSize = 2 * control.orthorDefault;
    engine.RunFrame();
    EXPECT_NEAR(arrow.localScale().x, 2, 1e-4f);
    EXPECT_LT(arrow.position().x, before.x) << "the border moved out with the view";

    control.ResetLisPosAppearEnemy();  // a new turn
    control.SetDirectionEnemy({-9, 1, 0});
    // Index 1, not 0: a new turn forgets the entry points already shown but goes on through the
    // pool where it was.
    EXPECT_TRUE(control.lisDirectionEnemy[1]->gameObject()->activeSelf()) << "shown again in the next turn";
}

TEST_F(EntryIndicatorsTest, AFullPoolReusesTheOldestAndEachGoesAfterItsTime) {
    LoadMapReady(2);
    EntryIndicators& control = *EntryIndicators::instance;
    const int pool = static_cast<int>(control.lisDirectionEnemy.size());
    ASSERT_GE(pool, 2);
    control.ResetLisPosAppearEnemy();
    // The entries lie 1 apart in y so that each counts as new and takes its own indicator, filling
    // the pool.
    for (int i = 0; i < pool; ++i) control.SetDirectionEnemy({-9, -2.0f + i, 0});
    engine.RunFrames(60 * 5);
    control.SetDirectionEnemy({9, 0, 0});  // one more: the first indicator again, its time restarted
    EXPECT_EQ(control.lisDirectionEnemy[0]->posTarget, (Vec3{9, 0, 0}));
    // Indicator 1 has now been shown for its full time plus 2 frames, while indicator 0, restarted
    // after 5 seconds, has 5 seconds less behind it.
    engine.RunFrames(static_cast<int>(60 * (control.timeOffDirectionEnemy - 5)) + 2);
    EXPECT_TRUE(control.lisDirectionEnemy[0]->gameObject()->activeSelf()) << "its time was restarted";
    EXPECT_FALSE(control.lisDirectionEnemy[1]->gameObject()->activeSelf()) << "gone after its time";
    EXPECT_EQ(control.lisDirectionEnemy[1]->gameObject()->position().xy(), EntryIndicator::kParked);
}

}  // namespace
}  // namespace tf::camera_testing
