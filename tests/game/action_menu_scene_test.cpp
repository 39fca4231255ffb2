// The action menu of the real Play scene: a firecracker bought by a drag and tapped shows the
// menu on screen, and its buttons work where the player sees them.
#include <gtest/gtest.h>

#include <string>

#include "default_view.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/menu_button_parameter.h"
#include "firecrackers/placement_carrier.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/physics.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"
#include "play/play_scene.h"
#include "play_controllers_reset.h"
#include "progress/settings_access.h"
#include "support/engine_config.h"

namespace tf {
namespace {

// Drives the Play scene with scripted pointer input and checks the firecracker's action menu from
// tap to effect. Each test starts with PlaceAndSelectMinigun, which loads the scene, drags a
// minigun to a build spot, taps it and waits for the menu to stop, leaving the result in fc.
// OnPanel then turns an object's name into a screen point and Tap plays a press there, after which
// the test reads the menu, the firecracker or the money. The controllers are reached through
// static instances, so the fixture resets that state around each test.
constexpr const char* kMenuButtons[] = {"ButtonSell",          "ButtonUpgrade",      "ButtonHellFire",
                                        "ButtonTargetNearest", "ButtonTargetStrong", "ButtonTargetWeakest"};

class ActionMenuSceneTest : public ::testing::Test {
  protected:
    ActionMenuSceneTest() { ResetPlayControllers(); }
    // Runs before the engine member is destroyed, so the statics are cleared while the world still
    // exists.
    ~ActionMenuSceneTest() override {
        GameController::isEndGame = false;
        MenuButtonParameter::instance = nullptr;
    }

    World& world() { return engine.world(); }
    MenuButtonParameter& Menu() { return *MenuButtonParameter::instance; }

    Camera& CameraNamed(const char* name) {
        GameObject* o = world().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<Camera>();
    }
    Vec2 OnPanel(const std::string& button) {
        GameObject* o = world().Find(button);
        EXPECT_NE(o, nullptr) << button;
        // The panel has its own camera, so projecting through the field's camera would give the
        // wrong pixel.
        return o ? CameraNamed("cameraButtonFireCreacker").WorldToScreen(o->position()) : Vec2{};
    }

    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    void Tap(Vec2 at) {
        InputScript script;
        // Scripts use absolute frame numbers: with 40 frames counted, the tap is set for frame 41.
        script.Tap(world().time().frameCount() + 1, at);
        Play(script, 3);
    }
    bool MenuSettled() {
        // Bounded at 120 frames, so a menu that never stops returns false instead of hanging the
        // test.
        for (int i = 0; i < 120 && Menu().IsMenuMoving(); ++i) engine.RunFrames(1);
        return !Menu().IsMenuMoving();
    }

    // Map 1 with a minigun dragged from its buy button onto the first build spot and tapped.
    void PlaceAndSelectMinigun() {
        RegisterPlayScene(world());
        WriteSetting(keys::Map(), 1);
        world().LoadScene(kPlayScene);
        engine.RunFrames(2);
        ShowDefaultView();
        ASSERT_NE(MenuButtonParameter::instance.Get(), nullptr);
        ASSERT_NE(EnemyMoveController::instance.Get(), nullptr);
        const Vec3 spot = EnemyMoveController::instance->landPutFirecracker[0]->parent()->position();
        Camera& field = CameraNamed("Main Camera");
        GameObject* buy = world().Find("Button_BuyFireCreacker1");
        ASSERT_NE(buy, nullptr);
        InputScript drag;
        // The two ends are seen by different cameras, so each is projected through its own into
        // the shared screen space.
        drag.Drag(world().time().frameCount() + 1,
                  CameraNamed("cameraButtonFireCreacker1").WorldToScreen(buy->position()),
                  field.WorldToScreen(spot), 12);
        Play(drag, 20);
        GameObject* placed =
            world().Find("FireCreacker" + std::to_string(PlacementCarrier::numberFirecracker));
        ASSERT_NE(placed, nullptr);
        fc = placed->GetComponent<Firecracker>();
        ASSERT_NE(fc, nullptr);
        Tap(field.WorldToScreen(placed->position()));
        // Buttons move with the menu, so OnPanel gives lasting positions only once it has stopped.
        ASSERT_TRUE(MenuSettled());
    }

    Engine engine{test::QuietEngine()};
    // Not owned: it points into the engine's world and stays null until PlaceAndSelectMinigun
    // finds the placed object.
    Firecracker* fc = nullptr;
};

TEST_F(ActionMenuSceneTest, ATappedFirecrackerShowsTheMenuWithEveryButtonTappableOnScreen) {
    PlaceAndSelectMinigun();
    EXPECT_EQ(Menu().textName->text, "MINIGUN");
    EXPECT_EQ(Menu().textPriceSell->text, "Sell " + std::to_string(fc->priceSell));
    const Camera& panel = CameraNamed("cameraButtonFireCreacker");
    EXPECT_EQ(fc->cameraButton.Get(), &panel) << "the firecracker taps the menu through the panel camera";
    for (const char* name : kMenuButtons) {
        const Vec2 at = OnPanel(name);
        EXPECT_TRUE(at.x > 0 && at.x < Screen::kWidth && at.y > 0 && at.y < Screen::kHeight) << name;
        // Being on screen is not enough, as a neighbour's collider could still take the tap.
        const Collider2D* hit = Physics::Current()->Pick(panel, at);
        ASSERT_NE(hit, nullptr) << name;
        EXPECT_EQ(hit->gameObject()->name(), name) << "no other button overlaps its middle";
    }
}

TEST_F(ActionMenuSceneTest, TappingATargetModeChangesTheModeAndLightsItsRow) {
    PlaceAndSelectMinigun();
    Tap(OnPanel("ButtonTargetStrong"));
    EXPECT_EQ(fc->nameTargetOldRotate, "TargetStrong");
    EXPECT_EQ(Menu().textTargetStrongest->color, Menu().colorTextChoose);
    EXPECT_EQ(Menu().textTargetNearest->color, Menu().colorText);
    const auto* plate = world().Find("ButtonTargetStrong")->GetComponent<SpriteRenderer>();
    // Compares pointers, which relies on the shared library handing out the same picture for a
    // name each time.
    EXPECT_EQ(plate->picture, PictureLibrary::Shared().Get("menu.button.target.on"));
    EXPECT_FALSE(Menu().IsMenuMoving()) << "a target mode keeps the menu open";
}

TEST_F(ActionMenuSceneTest, ATapOnThePanelBesideTheButtonsKeepsTheFirecrackerSelected) {
    PlaceAndSelectMinigun();
    Tap(OnPanel("Stats"));
    EXPECT_TRUE(fc->isChosen);
    EXPECT_TRUE(fc->sphereFire->activeSelf()) << "its range ring stays";
    EXPECT_FALSE(Menu().IsMenuMoving()) << "the menu stays open";
}

TEST_F(ActionMenuSceneTest, TappingUpgradeWithEnoughMoneyUpgradesAndClosesTheMenu) {
    PlaceAndSelectMinigun();
    GameController& level = *GameController::instance;
    // Copied before the tap, so the expected sum holds even if upgrading changes moneyUpLevel.
    const int cost = fc->moneyUpLevel;
    level.AddMoney(cost, false);
    // Read after the grant: starting from 100 with a cost of 50, before is 150 and 100 must
    // remain.
    const int before = level.GetMoney();
    Tap(OnPanel("ButtonUpgrade"));
    EXPECT_TRUE(fc->isUpgrading);
    EXPECT_EQ(level.GetMoney(), before - cost);
    // Checked without MenuSettled, since waiting would let the slide finish.
    EXPECT_TRUE(Menu().IsMenuMoving()) << "the menu slides out";
}

}  // namespace
}  // namespace tf
