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
    for (const std::string& type : c.requests) pause.PauseGame(type, time);
    EXPECT_EQ(pause.owner(), c.owner);
    EXPECT_FLOAT_EQ(time.timeScale(), c.scale);
}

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
    ButtonGamePauseSeam()(PauseType::endGame);
    EXPECT_EQ(game.PauseOwnerType(), PauseType::endGame);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(ButtonGameControls, PauseButtonHoldsAgainstOtherTypes) {
    ButtonGame& game = Make();
    game.ButtonPause();
    EXPECT_FALSE(game.isPause);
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
    game.ButtonPause();
    EXPECT_FLOAT_EQ(Scale(), 2);
}

struct BackgroundCase {
    const char* name;
    bool settingsOpen;
    bool pausedByButton;
    bool settingsAfter;
    std::string owner;
};

class ButtonGameBackground : public ButtonGameFixture,
                             public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(ButtonGameBackground, GoingToTheBackgroundOnlyPauses) {
    const BackgroundCase& c = GetParam();
    ButtonGame& game = Make();
    if (c.settingsOpen) game.ButtonSetting();
    if (c.pausedByButton) game.ButtonPause();
    InputScript script;
    script.AppPause(1).AppResume(3);
    Play(script, 4);
    EXPECT_EQ(game.isSetting, c.settingsAfter);
    EXPECT_EQ(game.PauseOwnerType(), c.owner);
    EXPECT_EQ(Scale(), 0);
}

INSTANTIATE_TEST_SUITE_P(ButtonGame, ButtonGameBackground,
                         ::testing::Values(BackgroundCase{"Running", false, false, true, "buttonSetting"},
                                           BackgroundCase{"SettingsOpen", true, false, true, "buttonSetting"},
                                           BackgroundCase{"PausedByButton", false, true, false,
                                                          "buttonPause"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::button_game_testing
