// The primary pointer: down, held and up across frames, and taps that happen inside one frame.
#include <gtest/gtest.h>

#include "input_test_util.h"

namespace tf::testing {
namespace {

// One row of the timeline table. GoogleTest finds PrintTo by argument-dependent lookup and prints
// the case name in failures instead of the raw bytes.
struct PointerCase {
    const char* name;
    std::vector<std::vector<Type>> frames;  // pointer events polled in each frame
    std::vector<std::string> expected;      // PointerState() after each frame
    friend void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }
};

// InputFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PointerTimeline : public InputFixture, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerTimeline, MatchesFrameByFrame) {
    const PointerCase& c = GetParam();
    // This must be fatal, because the loop indexes expected with the frame numbers of frames.
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (size_t f = 0; f < c.frames.size(); ++f) {
        std::vector<PlatformEvent> polled;
        // All events share one position, so nothing but the press state changes between frames.
        for (Type t : c.frames[f]) polled.push_back(Ev(t, {100, 100}));
        Step(polled);
        EXPECT_EQ(PointerState(), c.expected[f]) << "frame " << f;
    }
}

// Short names keep each timeline in the table readable on one line.
constexpr Type D = Type::PointerDown;
constexpr Type U = Type::PointerUp;

// A frame shows at most one press or release, and what does not fit waits for the next. For D, U,
// D, U in one frame the states are down, up, down, up over four frames. A release without a press
// and a second press while held change nothing. The lambda makes the case name part of the test
// name, so it must consist of characters that are valid there.
INSTANTIATE_TEST_SUITE_P(
    Pointer, PointerTimeline,
    ::testing::Values(
        PointerCase{"PressHoldRelease", {{D}, {}, {U}, {}}, {"DH_", "_H_", "__U", "___"}},
        PointerCase{"TapInsideOneFrame", {{D, U}, {}, {}}, {"DH_", "__U", "___"}},
        PointerCase{"ReleaseAndPressInOneFrame", {{D}, {U, D}, {}, {}}, {"DH_", "__U", "DH_", "_H_"}},
        PointerCase{"TwoTapsInOneFrame", {{D, U, D, U}, {}, {}, {}}, {"DH_", "__U", "DH_", "__U"}},
        PointerCase{"ReleaseWithoutPress", {{U}, {}}, {"___", "___"}},
        PointerCase{"RepeatedPressWhileHeld", {{D}, {D}, {U}}, {"DH_", "_H_", "__U"}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) { return std::string(info.param.name); });

using PointerTest = InputFixture;

TEST_F(PointerTest, TapInsideOneFrameReportsTheReleasePositionWithTheUp) {
    Step({Ev(Type::PointerDown, {10, 20}), Ev(Type::PointerUp, {30, 40})});
    // The release at (30, 40) is carried over together with its position, so the press is still
    // seen where it happened.
    EXPECT_EQ(input.mousePosition(), (Vec2{10, 20}));
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp());
    EXPECT_EQ(input.mousePosition(), (Vec2{30, 40}));
}

TEST_F(PointerTest, MovesAfterACarriedReleaseWaitForIt) {
    // Down, up and a hover move in one frame: the move must not land before the release.
    Step({Ev(Type::PointerDown, {1, 1}), Ev(Type::PointerUp, {2, 2}), Ev(Type::PointerMove, {3, 3})});
    EXPECT_EQ(input.mousePosition(), (Vec2{1, 1}));
    Step();
    EXPECT_TRUE(input.GetMouseButtonUp());
    // The carried release and the move behind it are both applied in this frame, in order, so the
    // pointer passes (2, 2) and ends at (3, 3).
    EXPECT_EQ(input.mousePosition(), (Vec2{3, 3}));
}

TEST_F(PointerTest, HoverMovesThePointerWithoutPressing) {
    Step({Ev(Type::PointerMove, {50, 60})});
    EXPECT_EQ(input.mousePosition(), (Vec2{50, 60}));
    EXPECT_EQ(PointerState(), "___");
    // A mouse counts as a touch while its button is down, so hovering adds none.
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointerTest, HeldMouseCountsAsOneTouch) {
    Step({Ev(Type::PointerDown, {10, 10})});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, Touch::kMouse);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Step({Ev(Type::PointerMove, {14, 13})});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the position in the previous frame: (14, 13) - (10, 10) = (4, 3).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vec2{4, 3}));
    Step({Ev(Type::PointerUp, {14, 13})});
    // A released touch stays in the list for one frame, so its Ended phase can be read, and is
    // dropped by the next Step.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(PointerTest, FirstFingerDrivesThePointer) {
    // The id is 3, which shows that the pointer follows the finger that went down first and not a
    // particular id.
    Step({Ev(Type::TouchDown, {5, 5}, 3)});
    EXPECT_EQ(PointerState(), "DH_");
    EXPECT_EQ(input.mousePosition(), (Vec2{5, 5}));
    Step({Ev(Type::TouchDown, {90, 90}, 4), Ev(Type::TouchMove, {7, 6}, 3)});
    EXPECT_EQ(PointerState(), "_H_");  // a second finger is not a second press
    EXPECT_EQ(input.mousePosition(), (Vec2{7, 6}));
    Step({Ev(Type::TouchUp, {7, 6}, 3)});
    EXPECT_EQ(PointerState(), "__U");
    Step({Ev(Type::TouchMove, {95, 95}, 4)});
    EXPECT_EQ(PointerState(), "___");  // the remaining finger does not take the pointer over
    // Finger 4 is still down and moving, yet the pointer stays where finger 3 left it.
    EXPECT_EQ(input.mousePosition(), (Vec2{7, 6}));
}

TEST_F(PointerTest, CancelledFirstFingerStillReleasesThePointer) {
    Step({Ev(Type::TouchDown, {5, 5}, 0)});
    Step({Ev(Type::TouchCancel, {5, 5}, 0)});
    // The pointer has no cancelled state, so a cancel appears as an ordinary release. Code that
    // must tell them apart has to read the touch phase.
    EXPECT_EQ(PointerState(), "__U");
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

// SDL passes on a mouse copy of every first finger unless told not to; whichever comes first,
// one finger must stay one touch and one press.
TEST_F(PointerTest, SystemMouseCopyOfAFingerIsIgnored) {
    for (bool mouseFirst : {false, true}) {
        SCOPED_TRACE(mouseFirst ? "mouse copy first" : "finger first");
        PlatformEvent finger = Ev(Type::TouchDown, {20, 20}, 0), mouse = Ev(Type::PointerDown, {20, 20});
        Step(mouseFirst ? std::vector{mouse, finger} : std::vector{finger, mouse});
        EXPECT_EQ(input.touchCount(), 1);
        // The finger's own id wins in both orders, so a mouse touch that was begun first has to
        // give way to the finger.
        EXPECT_EQ(input.GetTouch(0).fingerId, 0);
        EXPECT_EQ(PointerState(), "DH_");
        Step({Ev(Type::PointerMove, {25, 25}), Ev(Type::TouchMove, {25, 25}, 0)});
        // Both releases arrive together and must give one up; the next frame checks that no second
        // one was carried over.
        Step({Ev(Type::TouchUp, {25, 25}, 0), Ev(Type::PointerUp, {25, 25})});
        EXPECT_EQ(PointerState(), "__U");
        Step();
        EXPECT_EQ(PointerState(), "___");
        EXPECT_EQ(input.touchCount(), 0);
    }
}

}  // namespace
}  // namespace tf::testing
