/*
 * Checks who may pause and resume the game, and what happens to the time scale meanwhile. A pause
 * request is a toggle tagged with a type: the type that stops the time owns the pause, other types
 * are refused until the owner asks again, and then the earlier scale comes back. The first suite
 * drives PauseOwner with a bare GameTime; the others go through ButtonGame, where the pause
 * button, fast-forward, the settings panel and leaving the app all act on one shared time scale.
 */
#include <string>
#include <vector>

#include "button_game_test_fixture.h"
#include "level/pause_owner.h"
#include "level/pause_type.h"

namespace tf::button_game_testing {
namespace {

struct OwnershipCase {
    const char* name;
    float startScale;
    std::vector<std::string> requests;
    std::string owner;
    float scale;
};

class ButtonGamePauseOwnership : public ::testing::TestWithParam<OwnershipCase> {};

TEST_P(ButtonGamePauseOwnership, OnlyThePausingTypeResumes) {
    const OwnershipCase& c = GetParam();
    GameTime time;
    time.SetTimeScale(c.startScale);
    PauseOwner pause;
    // Requests run in order on one PauseOwner, since each outcome depends on who paused before.
    for (const std::string& type : c.requests) pause.PauseGame(type, time);
    EXPECT_EQ(pause.owner(), c.owner);
    EXPECT_FLOAT_EQ(time.timeScale(), c.scale);
}

// In SecondTypeCannotPauseAgain, ChoseShop pauses, buttonPause is refused, then ChoseShop resumes
// and gives up the pause, so Tutorial can take it. A scale of 0.1 still counts as running and is
// restored as 0.1; 0.05 counts as stopped, so the single endGame request sets the kept scale, 1,
// and still records endGame as owner.
INSTANTIATE_TEST_SUITE_P(
    ButtonGame, ButtonGamePauseOwnership,
    ::testing::Values(
        OwnershipCase{"OnePause", 1, {"buttonPause"}, "buttonPause", 0},
        OwnershipCase{"SecondTypeDoesNotResume", 1, {"buttonPause", "ChoseShop"}, "buttonPause", 0},
        OwnershipCase{"OwnerResumesAfterRefusal", 1, {"buttonPause", "ChoseShop", "buttonPause"}, "", 1},
        OwnershipCase{"SecondTypeCannotPauseAgain",
                      1,
                      {"ChoseShop", "buttonPause", "ChoseShop", "Tutorial"},
                      "Tutorial",
                      0},
        OwnershipCase{"FastForwardComesBack", 2, {"Tutorial", "Tutorial"}, "", 2},
        OwnershipCase{"PutTimeScaleCountsAsRunning", 0.1f, {"PauseItem6", "PauseItem6"}, "", 0.1f},
        OwnershipCase{"BelowRunningResumesToKeptScale", 0.05f, {"endGame"}, "endGame", 1}),
    [](const auto& info) { return std::string(info.param.name); });

class ButtonGameControls : public ButtonGameFixture {};

TEST_F(ButtonGameControls, ThePauseSeamReachesTheCurrentControls) {
    ButtonGame& game = Make();
    // The seam is given only the type and finds the controls by itself.
    ButtonGamePauseSeam()(PauseType::endGame);
    EXPECT_EQ(game.PauseOwnerType(), PauseType::endGame);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(ButtonGameControls, PauseButtonHoldsAgainstOtherTypes) {
    ButtonGame& game = Make();
    game.ButtonPause();
    // isPause reads false while the button holds the pause and true once it has resumed.
    EXPECT_FALSE(game.isPause);
    // If types were ignored, this second request would resume the game.
    game.PauseGame("ChoseShop");
    EXPECT_EQ(Scale(), 0);
    game.ButtonPause();
    EXPECT_TRUE(game.isPause);
    EXPECT_EQ(Scale(), 1);
}

struct FasterCase {
    const char* name;
    bool hasWaves;
    bool measured;
    bool pausedByButton;
    bool shopOpen;
    int presses;
    float scale;
};

class ButtonGameFaster : public ButtonGameFixture, public ::testing::WithParamInterface<FasterCase> {};

TEST_P(ButtonGameFaster, RefusedWhilePausedOrUnmeasured) {
    const FasterCase& c = GetParam();
    // No controller at all and a controller that is not measured are separate cases; both leave
    // the scale at 1.
    if (c.hasWaves) AddWaveController(c.measured);
    ButtonGame& game = Make([&](ButtonGame& g) { g.seams.isShopOpen = [&c] { return c.shopOpen; }; });
    if (c.pausedByButton) game.ButtonPause();
    for (int i = 0; i < c.presses; ++i) game.ButtonFaster();
    EXPECT_FLOAT_EQ(Scale(), c.scale);
}

INSTANTIATE_TEST_SUITE_P(ButtonGame, ButtonGameFaster,
                         ::testing::Values(FasterCase{"Measured", true, true, false, false, 1, 2},
                                           FasterCase{"TwiceBackToNormal", true, true, false, false, 2, 1},
                                           FasterCase{"Unmeasured", true, false, false, false, 1, 1},
                                           FasterCase{"NoWaveController", false, false, false, false, 1, 1},
                                           FasterCase{"PausedByButton", true, true, true, false, 1, 0},
                                           FasterCase{"ShopOpen", true, true, false, true, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonGameControls, ResumeKeepsFastForward) {
    AddWaveController(true);
    ButtonGame& game = Make();
    game.ButtonFaster();
    game.ButtonPause();
    // Resuming puts back the 2 that was in force at the pause, not a fixed 1.
    game.ButtonPause();
    EXPECT_FLOAT_EQ(Scale(), 2);
}

// Going to the background and a window losing the focus take the same path: they open the
// settings panel (which pauses) and never close it, however often they come.
enum class Leave { appPause, focusLost, focusLostTwice, appPauseThenFocusLost };

struct BackgroundCase {
    const char* name;
    Leave leave;
    bool settingsOpen;
    bool pausedByButton;
    bool settingsAfter;
    std::string owner;
};

class ButtonGameBackground : public ButtonGameFixture,
                             public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(ButtonGameBackground, LeavingTheGameOnlyPauses) {
    const BackgroundCase& c = GetParam();
    ButtonGame& game = Make();
    // Either call comes before the scripted frames, so in those cases the leave event meets a game
    // that is already stopped.
    if (c.settingsOpen) game.ButtonSetting();
    if (c.pausedByButton) game.ButtonPause();
    InputScript script;
    switch (c.leave) {
        case Leave::appPause:
            script.AppPause(1).AppResume(3);
            break;
        case Leave::focusLost:
            script.Focus(1, false).Focus(3, true);
            break;
        case Leave::focusLostTwice:
            // A toggle would close the panel on the second loss and let the time run.
            script.Focus(1, false).Focus(3, true).Focus(5, false).Focus(7, true);
            break;
        case Leave::appPauseThenFocusLost:
            // The focus goes while the app is still in the background, so two leave events come
            // before either return.
            script.AppPause(1).Focus(2, false).AppResume(4).Focus(5, true);
            break;
    }
    Play(script, 9);
    EXPECT_EQ(game.isSetting, c.settingsAfter);
    EXPECT_EQ(game.PauseOwnerType(), c.owner);
    // Zero in every case, also after the return events: coming back does not resume the game.
    EXPECT_EQ(Scale(), 0);
}

// When the pause button already holds the game, leaving opens no panel and the owner stays
// buttonPause; in the other cases buttonSetting owns the pause.
INSTANTIATE_TEST_SUITE_P(
    ButtonGame, ButtonGameBackground,
    ::testing::Values(
        BackgroundCase{"Running", Leave::appPause, false, false, true, "buttonSetting"},
        BackgroundCase{"SettingsOpen", Leave::appPause, true, false, true, "buttonSetting"},
        BackgroundCase{"PausedByButton", Leave::appPause, false, true, false, "buttonPause"},
        BackgroundCase{"FocusLost", Leave::focusLost, false, false, true, "buttonSetting"},
        BackgroundCase{"FocusLostTwice", Leave::focusLostTwice, false, false, true, "buttonSetting"},
        BackgroundCase{"FocusLostWithSettingsOpen", Leave::focusLost, true, false, true, "buttonSetting"},
        BackgroundCase{"FocusLostPausedByButton", Leave::focusLost, false, true, false, "buttonPause"},
        BackgroundCase{"BackgroundThenFocusLost", Leave::appPauseThenFocusLost, false, false, true,
                       "buttonSetting"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::button_game_testing
