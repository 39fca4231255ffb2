#include <string>

#include "button_game_test_fixture.h"
#include "level/load_scene_play.h"
#include "play/play_scene.h"
#include "progress/game_state.h"
#include "progress/settings_access.h"

namespace tf::button_game_testing {
namespace {

// Where the tap lands while the settings panel is open, and whether the panel is still open after.
struct NothingCase {
    const char* name;
    Vec3 target;  // a button is placed here when `buttonName` is set
    int layer;
    const char* buttonName;
    bool shopOpen;
    bool settingsAfter;
};

class ButtonGameTapNothing : public ButtonGameFixture, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(ButtonGameTapNothing, ClosesTheSettingsPanelOnlyWhenNothingIsHit) {
    const NothingCase& c = GetParam();
    ButtonGame& game = Make([&](ButtonGame& g) {
        AddRayCameras(g);
        g.seams.isShopOpen = [this, &c] { return c.shopOpen && world().time().frameCount() > 0; };
    });
    if (c.buttonName) AddButton(c.buttonName, c.target, c.layer);
    game.ButtonSetting();
    ASSERT_TRUE(game.isSetting);
    InputScript script;
    script.Tap(1, kCentre);
    Play(script, 4);
    EXPECT_EQ(game.isSetting, c.settingsAfter);
    EXPECT_EQ(Scale(), c.settingsAfter ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    ButtonGame, ButtonGameTapNothing,
    ::testing::Values(NothingCase{"Nothing", {}, 0, nullptr, false, false},
                      NothingCase{"FieldObjectOnly", {0, 0, 0}, 0, "tower", false, false},
                      NothingCase{"PanelButton", {200, 0, 0}, kPanelLayer, "Button_Unknown", false, true},
                      NothingCase{
                          "BuyButton", {100, 0, 0}, kBuyLayer, "Button_BuyFireCreacker3", false, true},
                      NothingCase{"ShopOpen", {}, 0, nullptr, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Back key presses (frame of each press); the settings panel toggles at most once per 0.1 s.
struct BackCase {
    const char* name;
    std::vector<long long> presses;
    bool settingsAfter;
};

class ButtonGameBackKey : public ButtonGameFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(ButtonGameBackKey, DebouncedForATenthOfASecond) {
    const BackCase& c = GetParam();
    ButtonGame& game = Make();
    InputScript script;
    for (long long f : c.presses) script.Back(f);
    Play(script, 30);
    EXPECT_EQ(game.isSetting, c.settingsAfter);
}

INSTANTIATE_TEST_SUITE_P(ButtonGame, ButtonGameBackKey,
                         ::testing::Values(BackCase{"OnePress", {1}, true},
                                           BackCase{"SecondWithinATenth", {1, 4}, true},
                                           BackCase{"SecondAfterATenth", {1, 13}, false},
                                           BackCase{"ThirdAfterTheBounce", {1, 4, 13}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Next Map" on the end panel: the next map when it is unlocked and a regular map, the same map
// again after the last regular one (in a full set the last template is the bonus map; with only
// ten maps all ten are regular), nothing while the next map is still locked.
struct NextMapCase {
    const char* name;
    int map;
    int mapMax;
    int templates;
    int mapAfter;
    bool reloads;
};

class ButtonGameNextMap : public ButtonGameFixture, public ::testing::WithParamInterface<NextMapCase> {};

TEST_P(ButtonGameNextMap, MovesOnOnlyWithinTheRegularMaps) {
    const NextMapCase& c = GetParam();
    int built = 0;
    world().RegisterScene(kPlayScene, [&built](World&) { ++built; });
    world().LoadScene(kPlayScene);
    engine.RunFrames(1);
    ASSERT_EQ(built, 1);
    WriteSetting(keys::Map(), c.map);
    GameState::SetMapMax(c.mapMax);
    GameObject* holder = world().CreateObject("GameController");
    holder->SetActive(false);
    auto* level = holder->AddComponent<GameController>();
    level->objectMap.assign(static_cast<size_t>(c.templates), "Map");
    GameController::instance = level;
    Make([&](ButtonGame& g) { AddRayCameras(g); });
    AddButton("Next Map", {200, 0, 0}, kPanelLayer);
    InputScript script;
    script.Tap(1, kCentre);
    Play(script, 4 + static_cast<int>(ButtonGame::kCurtainSeconds * 60) + 4);
    EXPECT_EQ(ReadSetting(keys::Map()), c.mapAfter);
    EXPECT_EQ(built, c.reloads ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(ButtonGame, ButtonGameNextMap,
                         ::testing::Values(NextMapCase{"Unlocked", 3, 5, 50, 4, true},
                                           NextMapCase{"LastRegularMapReplays", 49, 50, 50, 49, true},
                                           NextMapCase{"StillLocked", 3, 3, 50, 3, false},
                                           NextMapCase{"LastOfTenRegularMaps", 9, 10, 10, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonGameLoadScenePlay, LoadsThePlaySceneOnItsFirstTick) {
    Engine engine{test::QuietEngine()};
    int built = 0;
    engine.world().RegisterScene(kPlayScene, [&built](World&) { ++built; });
    RegisterLoadingScene(engine.world());
    engine.world().LoadScene(kLoadingScene);
    engine.RunFrames(4);
    EXPECT_EQ(engine.world().activeScene(), kPlayScene);
    EXPECT_EQ(built, 1);
}

}  // namespace
}  // namespace tf::button_game_testing
