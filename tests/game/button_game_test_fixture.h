// Shared by the ButtonGame tests: an engine without video, the statics the controls read back at
// their launch values, and a ButtonGame configured before it wakes, as the Play-scene builder does.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "enemies/enemy_move_controller.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "platform/core/camera.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/physics/collider.h"
#include "play_controllers_reset.h"
#include "support/engine_config.h"

namespace tf::button_game_testing {

// Layers of the buttons each ray camera sees.
inline constexpr int kBuyLayer = 5, kPanelLayer = 6;

class ButtonGameFixture : public ::testing::Test {
  protected:
    static constexpr Vec2 kCentre{Screen::kWidth / 2.0f, Screen::kHeight / 2.0f};

    ButtonGameFixture() { ResetPlayControllers(); }
    ~ButtonGameFixture() override { GameController::isEndGame = false; }

    World& world() { return engine.world(); }
    float Scale() { return world().time().timeScale(); }

    ButtonGame& Make(const std::function<void(ButtonGame&)>& configure = {}) {
        GameObject* holder = world().CreateObject("ButtonGame");
        holder->SetActive(false);
        auto* game = holder->AddComponent<ButtonGame>();
        if (configure) configure(*game);
        holder->SetActive(true);
        return *game;
    }
    // A wave controller that never wakes: only its frame-time measurement flag is read.
    void AddWaveController(bool measured) {
        GameObject* o = world().CreateObject("EnemyMoveController");
        o->SetActive(false);
        auto* waves = o->AddComponent<EnemyMoveController>();
        waves->isTestTimeScale = measured;
        EnemyMoveController::instance = waves;
        WaveControllerBase::instance = waves;
    }
    // The two ray cameras, each seeing its own layer of buttons far from the field.
    void AddRayCameras(ButtonGame& game) {
        game.cameraButtonFirecracker1 = AddCamera("cameraButtonFireCreacker1", kBuyLayer, {100, 0, -10});
        game.cameraButtonFirecracker = AddCamera("cameraButtonFireCreacker", kPanelLayer, {200, 0, -10});
    }
    Camera* AddCamera(const std::string& name, int layer, Vec3 pos) {
        GameObject* o = world().CreateObject(name);
        o->SetLocalPosition(pos);
        auto* c = o->AddComponent<Camera>();
        c->cullingMask = Layers::Bit(layer);
        return c;
    }
    GameObject* AddButton(const std::string& name, Vec3 pos, int layer) {
        GameObject* o = world().CreateObject(name);
        o->SetLocalPosition(pos);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider2D>()->size = {1, 1};
        return o;
    }
    void Play(const InputScript& script, int frames) {
        engine.input().SetScript(script);
        engine.RunFrames(frames);
    }

    Engine engine{test::QuietEngine()};
};

}  // namespace tf::button_game_testing
