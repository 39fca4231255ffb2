// Keys held down and the second mouse button: what the desktop camera controls read frame by
// frame. A window that loses the focus hears no releases, so losing it lets everything go.
#include <gtest/gtest.h>

#include "input_test_util.h"

namespace tf::testing {
namespace {

PlatformEvent KeyEvent(Type type, const char* name) {
    PlatformEvent e = Ev(type);
    e.key = name;
    return e;
}

using HeldInputTest = InputFixture;

TEST_F(HeldInputTest, AKeyIsHeldFromItsPressUntilItsRelease) {
    Step({KeyEvent(Type::Key, "Left")});
    EXPECT_TRUE(input.GetKeyDown("Left"));
    EXPECT_TRUE(input.GetKey("Left"));
    Step();
    EXPECT_FALSE(input.GetKeyDown("Left")) << "down only in its frame";
    EXPECT_TRUE(input.GetKey("Left")) << "still held";
    EXPECT_FALSE(input.GetKey("Right"));
    Step({KeyEvent(Type::KeyUp, "Left")});
    EXPECT_FALSE(input.GetKey("Left"));
}

TEST_F(HeldInputTest, LosingTheFocusReleasesHeldKeysAndTheSecondButton) {
    Step({KeyEvent(Type::Key, "Up"), Ev(Type::SecondDown, {10, 10})});
    ASSERT_TRUE(input.GetKey("Up"));
    ASSERT_TRUE(input.GetSecondButton());
    Step({Ev(Type::FocusLost)});
    EXPECT_FALSE(input.GetKey("Up"));
    EXPECT_FALSE(input.GetSecondButton());
}

TEST_F(HeldInputTest, TheSecondButtonIsDownOnceThenHeldAndLeavesThePrimaryPointerAlone) {
    Step({Ev(Type::PointerMove, {40, 50}), Ev(Type::SecondDown, {40, 50})});
    EXPECT_TRUE(input.GetSecondButtonDown());
    EXPECT_TRUE(input.GetSecondButton());
    EXPECT_EQ(PointerState(), "___") << "the right button is no tap";
    Step({Ev(Type::PointerMove, {60, 70})});
    EXPECT_FALSE(input.GetSecondButtonDown());
    EXPECT_TRUE(input.GetSecondButton());
    EXPECT_EQ(input.mousePosition(), (Vec2{60, 70})) << "the pointer follows the mouse meanwhile";
    Step({Ev(Type::SecondUp, {60, 70})});
    EXPECT_FALSE(input.GetSecondButton());
}

}  // namespace
}  // namespace tf::testing
