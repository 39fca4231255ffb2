// Shared by the Play-scene tests: an engine without video, the statics the scene reads back at
// their launch values, the scene built for a map, and the screen points of its objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "default_view.h"
#include "enemies/enemy_move_controller.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "play/play_scene.h"
#include "play_controllers_reset.h"
#include "progress/settings_access.h"
#include "support/engine_config.h"

namespace tf::play_hud_testing {

class PlaySceneFixture : public ::testing::Test {
  protected:
    explicit PlaySceneFixture(EngineConfig config = test::QuietEngine()) : engine(config) { ResetPlayControllers(); }
    ~PlaySceneFixture() override { GameController::isEndGame = false; }

    World& world() { return engine.world(); }
    float Scale() { return world().time().timeScale(); }

    // The scene as it opens, the camera on its opening zoom.
    // Map 1's lessons are left out: they hold the game until the player acts, and these tests
    // look at the HUD (the tutorial's tests turn them on).
    void OpenMap(int map) {
        PlaySceneOptions options;
        options.firstMapTutorial = false;
        RegisterPlayScene(world(), options);
        WriteSetting(keys::Map(), map);
        world().LoadScene(kPlayScene);
        engine.RunFrames(2);
        ASSERT_NE(GameController::instance.Get(), nullptr);
        ASSERT_NE(ButtonGame::instance.Get(), nullptr);
        ASSERT_NE(EnemyMoveController::instance.Get(), nullptr);
        ASSERT_FALSE(EnemyMoveController::instance->landPutFirecracker.empty());
    }
    void LoadMap(int map) {
        OpenMap(map);
        ShowDefaultView();
    }
    void LoadMap1() { LoadMap(1); }

    const Camera* CameraNamed(const char* name) {
        GameObject* o = world().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->GetComponent<Camera>() : nullptr;
    }
    Vec2 OnScreen(const char* cameraName, Vec3 at) {
        const Camera* c = CameraNamed(cameraName);
        return c ? c->WorldToScreen(at) : Vec2{};
    }
    // A buy button (or anything the buy-button camera sees) on screen.
    Vec2 ButtonOnScreen(const std::string& name) {
        GameObject* button = world().Find(name);
        EXPECT_NE(button, nullptr) << name;
        return button ? OnScreen("cameraButtonFireCreacker1", button->position()) : Vec2{};
    }
    // A control button on screen, through the panel camera.
    Vec2 ControlOnScreen(const Handle<GameObject>& button) {
        EXPECT_TRUE(button);
        return button ? OnScreen("cameraButtonFireCreacker", button->position()) : Vec2{};
    }
    // The first build spot, where nothing stands yet.
    Vec3 FreeSpot() { return EnemyMoveController::instance->landPutFirecracker[0]->parent()->position(); }

    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }
    long long NextFrame() { return world().time().frameCount() + 1; }
    void Tap(Vec2 at) {
        InputScript script;
        script.Tap(NextFrame(), at);
        Play(script, 4);
    }
    void Drag(const std::string& buyButton, Vec2 to) {
        InputScript script;
        script.Drag(NextFrame(), ButtonOnScreen(buyButton), to, 12);
        Play(script, 20);
    }

    Engine engine;
};

}  // namespace tf::play_hud_testing
