// Fingers: phases, deltas, several at once and stray events.
#include <gtest/gtest.h>

#include "input_test_util.h"

namespace tf::testing {
namespace {

using TouchTest = InputFixture;

TEST_F(TouchTest, PhasesAndDeltasOverALife) {
    // One frame in the life of finger 2: the events polled and the touch they should leave.
    struct Expect {
        std::vector<PlatformEvent> polled;
        TouchPhase phase;
        Vec2 position, delta;
    };
    // A move to the same place counts as Stationary. Two moves in one frame give a single delta
    // from the last frame's position: (18, 14) - (15, 10) = (3, 4). The release may move the
    // finger too, here by (2, 0).
    const std::vector<Expect> life = {
        {{Ev(Type::TouchDown, {10, 10}, 2)}, TouchPhase::Began, {10, 10}, {0, 0}},
        {{Ev(Type::TouchMove, {15, 10}, 2)}, TouchPhase::Moved, {15, 10}, {5, 0}},
        {{}, TouchPhase::Stationary, {15, 10}, {0, 0}},
        {{Ev(Type::TouchMove, {15, 10}, 2)}, TouchPhase::Stationary, {15, 10}, {0, 0}},
        {{Ev(Type::TouchMove, {16, 11}, 2), Ev(Type::TouchMove, {18, 14}, 2)},
         TouchPhase::Moved,
         {18, 14},
         {3, 4}},
        {{Ev(Type::TouchUp, {20, 14}, 2)}, TouchPhase::Ended, {20, 14}, {2, 0}},
    };
    for (size_t f = 0; f < life.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Step(life[f].polled);
        // This holds for the last row as well, since an ended touch is still counted in the frame
        // it ends.
        ASSERT_EQ(input.touchCount(), 1);
        Touch t = input.GetTouch(0);
        EXPECT_EQ(t.fingerId, 2);
        EXPECT_EQ(t.phase, life[f].phase);
        EXPECT_EQ(t.position, life[f].position);
        EXPECT_EQ(t.deltaPosition, life[f].delta);
    }
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, MovementInsideTheFirstFrameIsNotLostFromTheDeltas) {
    Step({Ev(Type::TouchDown, {0, 0}, 0), Ev(Type::TouchMove, {3, 4}, 0)});
    // The test adds up the deltas instead of fixing each one, so it does not matter which frame
    // reports the early (3, 4). Code that sums deltas must arrive at the full movement from (0, 0)
    // to (7, 8).
    Vec2 sum = input.GetTouch(0).deltaPosition;
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Step({Ev(Type::TouchMove, {6, 8}, 0), Ev(Type::TouchUp, {7, 8}, 0)});
    sum += input.GetTouch(0).deltaPosition;
    EXPECT_EQ(sum, (Vec2{7, 8}));
}

TEST_F(TouchTest, FingerTappedInsideOneFrameEndsOnTheNext) {
    Step({Ev(Type::TouchDown, {1, 1}, 0), Ev(Type::TouchUp, {1, 1}, 0)});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // The release waits a frame, as it does for the mouse, so each phase is visible once: Began,
    // then Ended.
    Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(TouchTest, TwoFingersAreCountedInTheOrderTheyWentDown) {
    Step({Ev(Type::TouchDown, {100, 0}, 7)});
    Step({Ev(Type::TouchDown, {0, 0}, 1)});
    ASSERT_EQ(input.touchCount(), 2);
    // The index follows the order of the downs, not the ids, so finger 7 comes before finger 1.
    EXPECT_EQ(input.GetTouch(0).fingerId, 7);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
    Step({Ev(Type::TouchUp, {100, 0}, 7)});
    // The lifted finger keeps its place while it reports Ended. One frame later it is removed and
    // finger 1 moves up to index 0, so code that follows a finger must go by fingerId, not by
    // index.
    EXPECT_EQ(input.touchCount(), 2);
    Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

TEST_F(TouchTest, StrayEventsAreIgnored) {
    // Moves, ups and cancels for fingers that never went down create no touch, and neither does a
    // down with a negative id.
    Step({Ev(Type::TouchMove, {1, 1}, 0), Ev(Type::TouchUp, {1, 1}, 1), Ev(Type::TouchCancel, {1, 1}, 2),
          Ev(Type::TouchDown, {1, 1}, -5)});
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(PointerState(), "___");
    // Finger 0 was among the strays above; a proper down must still start it normally.
    Step({Ev(Type::TouchDown, {1, 1}, 0)});
    Step({Ev(Type::TouchDown, {2, 2}, 0)});  // a repeated down only moves the finger
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(TouchTest, OutOfRangeIndexGivesAnEmptyTouch) {
    Step({Ev(Type::TouchDown, {1, 1}, 0)});
    // With one touch down, index 1 is the first past the end. Such an index returns a touch marked
    // kNone instead of reading outside the list.
    for (int i : {-1, 1, 50}) EXPECT_EQ(input.GetTouch(i).fingerId, Touch::kNone) << i;
}

}  // namespace
}  // namespace tf::testing
