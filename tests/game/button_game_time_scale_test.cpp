/*
 * Checks how game time slows while something is dragged and comes back on release. The table test
 * drives PutTimeScale alone against a bare GameTime, replaying start and end steps in order. The
 * fixture test goes through ButtonGame in a running engine, where the pause button and touch
 * releases act on the same time scale, so the order of the calls decides the result.
 */
#include <vector>

#include "button_game_test_fixture.h"
#include "level/button_game_time_scale.h"

namespace tf::button_game_testing {
namespace {

// One drag step: true is the end of a drag (or any touch release), false its start.
struct PutCase {
    const char* name;
    float startScale;
    std::vector<bool> steps;
    float scale;
};

class ButtonGamePutTimeScale : public ::testing::TestWithParam<PutCase> {};

TEST_P(ButtonGamePutTimeScale, AppliedAndRestoredOnlyWhenItStillHolds) {
    const PutCase& c = GetParam();
    GameTime time;
    time.SetTimeScale(c.startScale);
    PutTimeScale put;
    put.timeScalePutCannon = 0.5f;
    for (bool finish : c.steps) put.SetTimeScaleWhenPutObj(finish, time);
    EXPECT_FLOAT_EQ(time.timeScale(), c.scale);
}

// In the second-start row the first start remembers 2 and sets 0.5. The next start must not
// remember that 0.5, or the end of the drag would leave the game slow instead of returning it to
// 2.
INSTANTIATE_TEST_SUITE_P(ButtonGame, ButtonGamePutTimeScale,
                         ::testing::Values(PutCase{"DragStartSlows", 1, {false}, 0.5f},
                                           PutCase{"DragEndRestores", 1, {false, true}, 1},
                                           PutCase{"FastForwardRestored", 2, {false, true}, 2},
                                           PutCase{"SecondStartKeepsFirstScale", 2, {false, false, true}, 2},
                                           PutCase{"PausedNeverSlowed", 0, {false}, 0},
                                           PutCase{"PausedNeverRestored", 0, {true}, 0},
                                           PutCase{"ReleaseWithoutDragChangesNothing", 2, {true}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

class ButtonGamePutDuringPause : public ButtonGameFixture {};

TEST_F(ButtonGamePutDuringPause, APauseDuringADragIsKeptAndTheNextReleaseRestores) {
    ButtonGame& game = Make([](ButtonGame& g) { g.putTimeScale.timeScalePutCannon = 0.5f; });
    // The scale goes 1, 0.5 on the drag, then 0 on the pause. The release at 0 changes nothing, so
    // unpausing brings back 0.5 and the remembered 1 still waits for a later release.
    game.SetTimeScaleWhenPutObj(false);
    game.ButtonPause();
    game.SetTimeScaleWhenPutObj(true);  // the drag ends while paused
    EXPECT_EQ(Scale(), 0);
    game.ButtonPause();
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    InputScript script;  // any touch release restores
    script.Tap(1, kCentre);
    Play(script, 4);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace tf::button_game_testing
