// Back key, other keys, wheel and lifecycle events.
#include <gtest/gtest.h>

#include <cstring>

#include "input_test_util.h"

namespace tf::testing {
namespace {

using KeysTest = InputFixture;

// D, H and U are read independently, so one string shows whether the key went down, is held or
// went up in the same frame.
std::string BackState(const Input& in) {
    return std::string(in.GetBackDown() ? "D" : "_") + (in.GetBack() ? "H" : "_") +
           (in.GetBackUp() ? "U" : "_");
}

// The release is carried to the next frame, so code that looks once a frame sees the key held
// before it sees it go up.
TEST_F(KeysTest, BackPressedAndReleasedInOneFrameIsSeenOverTwo) {
    Step({Ev(Type::BackDown), Ev(Type::BackUp)});
    EXPECT_EQ(BackState(input), "DH_");
    Step();
    EXPECT_EQ(BackState(input), "__U");
    Step();
    EXPECT_EQ(BackState(input), "___");
}

TEST_F(KeysTest, BackKeyRepeatIsNotANewPress) {
    Step({Ev(Type::BackDown)});
    // A second down without an up between them leaves the key held and must not set the down flag
    // again.
    Step({Ev(Type::BackDown)});
    EXPECT_EQ(BackState(input), "_H_");
    Step({Ev(Type::BackUp)});
    EXPECT_EQ(BackState(input), "__U");
}

TEST_F(KeysTest, KeyDownOnlyInItsFrame) {
    PlatformEvent space = Ev(Type::Key);
    space.key = "Space";
    Step({space});
    EXPECT_TRUE(input.GetKeyDown("Space"));
    EXPECT_FALSE(input.GetKeyDown("P"));
    Step();
    EXPECT_FALSE(input.GetKeyDown("Space"));
}

TEST_F(KeysTest, InjectedKeyNameOutlivesTheCallersBuffer) {
    {
        char name[8];
        std::strcpy(name, "F11");
        PlatformEvent e = Ev(Type::Key);
        e.key = name;
        input.Inject(e);
        // The name is overwritten before the frame that reads it, and the buffer is gone by then
        // too. The test passes only if Inject keeps its own copy of the text.
        std::strcpy(name, "xxx");
    }
    Step();
    EXPECT_TRUE(input.GetKeyDown("F11"));
}

// Notches of opposite sign cancel: 1.5 - 0.5 = 1.0. The sum starts again from zero in the next
// frame.
TEST_F(KeysTest, WheelAddsUpWithinAFrame) {
    PlatformEvent a = Ev(Type::Wheel), b = Ev(Type::Wheel);
    a.wheel = 1.5f;
    b.wheel = -0.5f;
    Step({a, b});
    EXPECT_FLOAT_EQ(input.wheelDelta(), 1.0f);
    Step();
    EXPECT_FLOAT_EQ(input.wheelDelta(), 0.0f);
}

TEST_F(KeysTest, LifecycleEventsInOrderForOneFrame) {
    Step({Ev(Type::FocusLost), Ev(Type::AppPause), Ev(Type::PointerMove, {1, 1}), Ev(Type::Quit)});
    // The pointer move is missing from the list because events() does not report pointer input.
    EXPECT_EQ(EventTypes(input), (std::vector<Type>{Type::FocusLost, Type::AppPause, Type::Quit}));
    Step();
    EXPECT_TRUE(EventTypes(input).empty());
}

// This is a plain TEST because the fixture owns an Input of its own, which would already be live.
// Leaving the block destroys the instance, and Current() must then be null, not dangling.
TEST(InputCurrent, FollowsTheLiveInstance) {
    {
        Input in;
        EXPECT_EQ(Input::Current(), &in);
    }
    EXPECT_EQ(Input::Current(), nullptr);
}

}  // namespace
}  // namespace tf::testing
