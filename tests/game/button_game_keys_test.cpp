// Keyboard shortcuts press the control buttons a finger would: the same actions, and nothing a
// tap could not do (a hidden button, or the wave button while it is switched off).
#include <string>
#include <utility>
#include <vector>

#include "button_game_test_fixture.h"

namespace tf::button_game_testing {
namespace {

// One run: the scripted keys, the state they meet, then the expected results. The defaults of the
// last three fields describe a game that no key has changed.
struct KeyCase {
    const char* name;
    std::vector<std::pair<long long, const char*>> keys;  // frame, key
    bool measured = false;                                // fast-forward may be used
    bool pauseHidden = false;
    float scale = 1;
    bool settings = false;
    int waveTaps = 0;
};

class ButtonGameKeys : public ButtonGameFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonGameKeys, ReachTheButtonsActions) {
    const KeyCase& c = GetParam();
    // Without this controller fast-forward is refused, which FRefusedUnmeasured relies on.
    if (c.measured) AddWaveController(true);
    ButtonGame& game = Make([&](ButtonGame& g) {
        g.buttonPause = AddButton("ButtonPause", {200, 2, 0}, kPanelLayer);
        g.buttonSetting = AddButton("ButtonSetting", {201, 2, 0}, kPanelLayer);
        g.buttonFaster = AddButton("ButtonFaster", {200, -2, 0}, kPanelLayer);
        g.buttonWave = AddButton("ButtonWave", {201, -2, 0}, kPanelLayer);
    });
    // Hidden after the controls are made, so they hold a button that exists but is inactive.
    if (c.pauseHidden) game.buttonPause->SetActive(false);
    InputScript script;
    for (auto [frame, key] : c.keys) script.Key(frame, key);
    // 12 frames leave room after the latest key, at frame 7.
    Play(script, 12);
    EXPECT_FLOAT_EQ(Scale(), c.scale);
    EXPECT_EQ(game.isSetting, c.settings);
    EXPECT_EQ(game.ClickWaveCount, c.waveTaps);
}

// Space and P in one frame count as one press: two would pause and resume, ending at scale 1
// instead of 0. In WaveKeysWaitForTheButton the first N is counted and the button switches off, so
// Return at frame 4 and N at frame 7 leave the count at 1.
INSTANTIATE_TEST_SUITE_P(
    ButtonGame, ButtonGameKeys,
    ::testing::Values(
        KeyCase{"SpacePauses", {{1, "Space"}}, false, false, 0},
        KeyCase{"PResumesWhatSpacePaused", {{1, "Space"}, {4, "P"}}, false, false, 1},
        KeyCase{"BothPauseKeysInOneFramePressOnce", {{1, "Space"}, {1, "P"}}, false, false, 0},
        KeyCase{"HiddenButtonIgnoresItsKey", {{1, "Space"}}, false, true, 1},
        KeyCase{"FFastForwards", {{1, "F"}}, true, false, 2},
        KeyCase{"FRefusedUnmeasured", {{1, "F"}}, false, false, 1},
        KeyCase{"SOpensTheSettings", {{1, "S"}}, false, false, 0, true},
        KeyCase{"TabClosesThem", {{1, "S"}, {4, "Tab"}}, false, false, 1, false},
        KeyCase{"NCallsTheWave", {{1, "N"}}, false, false, 1, false, 1},
        KeyCase{"WaveKeysWaitForTheButton", {{1, "N"}, {4, "Return"}, {7, "N"}}, false, false, 1, false, 1},
        KeyCase{"OtherKeysDoNothing", {{1, "Q"}, {2, "F11"}}, false, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::button_game_testing
