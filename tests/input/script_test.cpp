// Scripted and injected input arrive through the same frame as polled input.
#include <gtest/gtest.h>

#include "input_test_util.h"

namespace tf::testing {
namespace {

using ScriptTest = InputFixture;

// Step raises the frame number before it runs, so the first frame is 1. Tap(3) goes down in frame
// 3, is held in frame 4 and goes up in frame 5.
TEST_F(ScriptTest, TapIsHeldForOneFrameBetweenDownAndUp) {
    input.SetScript(InputScript().Tap(3, {40, 50}));
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Step();
        seen.push_back(PointerState());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"___", "___", "DH_", "_H_", "__U", "___"}));
    // The position outlasts the release; nothing resets it when the button goes up.
    EXPECT_EQ(input.mousePosition(), (Vec2{40, 50}));
}

TEST_F(ScriptTest, DragVisitsEveryStepWhileHeld) {
    // Four steps cover (100, 40) in strides of (25, 10). The press is in frame 10, the moves are
    // in frames 11 to 14, and the release is in frame 15 at the end point. The last move and the
    // release are thus separate frames.
    input.SetScript(InputScript().Drag(10, {0, 0}, {100, 40}, 4));
    StepTo(9);
    EXPECT_EQ(PointerState(), "___");
    const std::vector<std::pair<Vec2, std::string>> expected = {
        {{0, 0}, "DH_"},   {{25, 10}, "_H_"},  {{50, 20}, "_H_"},
        {{75, 30}, "_H_"}, {{100, 40}, "_H_"}, {{100, 40}, "__U"},
    };
    for (size_t k = 0; k < expected.size(); ++k) {
        Step();
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(input.mousePosition(), expected[k].first);
        EXPECT_EQ(PointerState(), expected[k].second);
    }
}

TEST_F(ScriptTest, PinchMovesTwoFingersApart) {
    input.SetScript(InputScript().Pinch(1, {400, 200}, 100, 300, 2));
    auto gap = [&] { return Distance(input.GetTouch(0).position, input.GetTouch(1).position); };
    Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_FLOAT_EQ(gap(), 100);
    // The fingers lie symmetrically about the centre, so their positions add up to twice (400,
    // 200).
    EXPECT_EQ(input.GetTouch(0).position + input.GetTouch(1).position, (Vec2{800, 400}));
    Step();
    // The gap grows from 100 to 300 in two steps, 100 a frame. Both fingers lift in the frame
    // after the last step.
    EXPECT_FLOAT_EQ(gap(), 200);
    Step();
    EXPECT_FLOAT_EQ(gap(), 300);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(ScriptTest, BackAndBackHold) {
    input.SetScript(InputScript().Back(1).BackHold(4, 3));
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        Step();
        // Down and up are tested before held, because the key also counts as held in the frame it
        // goes down. Back(1) takes frames 1 and 2; BackHold(4, 3) is down in frame 4, held in 5
        // and 6, and up in 7.
        seen += input.GetBackDown() ? 'D' : input.GetBackUp() ? 'U' : input.GetBack() ? 'H' : '.';
    }
    EXPECT_EQ(seen, "DU.DHHU.");
}

TEST_F(ScriptTest, EventsAreSortedByFrameAndKeepTheirOrderWithinAFrame) {
    InputScript script;
    // The calls are out of frame order on purpose. Sorting must bring frame 2 forward while Quit,
    // AppPause and AppResume, all in frame 5, stay in the order they were added.
    script.Quit(5).Focus(2, false).AppPause(5).Key(2, "P").AppResume(5);
    const auto& ev = script.events();
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].event.type, Type::FocusLost);
    EXPECT_EQ(ev[1].event.key, "P");
    input.SetScript(script);
    StepTo(2);
    EXPECT_TRUE(input.GetKeyDown("P"));
    // The key event of the same frame is read through GetKeyDown and does not appear among the
    // lifecycle events.
    EXPECT_EQ(EventTypes(input), (std::vector<Type>{Type::FocusLost}));
    StepTo(5);
    EXPECT_EQ(EventTypes(input), (std::vector<Type>{Type::Quit, Type::AppPause, Type::AppResume}));
}

TEST_F(ScriptTest, EventsForFramesAlreadyPastArriveOnTheNextFrame) {
    StepTo(10);
    input.SetScript(InputScript().Key(3, "Space").Key(20, "P"));
    // Frame 11 delivers the event meant for frame 3, which would otherwise be lost, while the one
    // for frame 20 keeps waiting.
    Step();
    EXPECT_TRUE(input.GetKeyDown("Space"));
    EXPECT_FALSE(input.GetKeyDown("P"));
}

TEST_F(ScriptTest, InjectTakesEffectOnTheNextFrameAfterPolledEvents) {
    Step({Ev(Type::PointerDown, {1, 1})});
    input.Inject(Ev(Type::PointerMove, {9, 9}));
    // Inject queues the event, so the current frame keeps the state that code may already have
    // read.
    EXPECT_EQ(input.mousePosition(), (Vec2{1, 1}));
    Step({Ev(Type::PointerMove, {5, 5})});
    // The polled move to (5, 5) is applied first and the injected one last, so (9, 9) stands.
    EXPECT_EQ(input.mousePosition(), (Vec2{9, 9}));
    Step();
    EXPECT_EQ(input.mousePosition(), (Vec2{9, 9}));
}

TEST_F(ScriptTest, ScriptedTapReachesTouchCodeThroughTheMouse) {
    input.SetScript(InputScript().Tap(1, {30, 30}));
    Step();
    ASSERT_EQ(input.touchCount(), 1);
    // Tap scripts pointer events, not finger events, so the touch it produces carries the mouse
    // id.
    EXPECT_EQ(input.GetTouch(0).fingerId, Touch::kMouse);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

}  // namespace
}  // namespace tf::testing
