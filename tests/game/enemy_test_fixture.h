// Shared by the enemy, wave and night tests: a quiet engine (no video, no sound, settings in
// memory) with the level's static state reset, a level controller with no map of its own and its
// labels, enemies made from plain data, straight roads built in the test, contact objects and
// stand-in firecrackers that own slowing shots and flames.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "enemies/beam_sources.h"
#include "enemies/control_dark_night.h"
#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "enemies/enemy_move_controller.h"
#include "enemies/enemy_rules.h"
#include "enemies/enemy_template.h"
#include "level/game_controller.h"
#include "level/game_data.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/picture_library.h"
#include "platform/render/text_renderer.h"
#include "progress/settings_access.h"
#include "roads/round_controller.h"
#include "support/engine_config.h"

namespace tf::enemy_testing {

inline void ResetStatics() {
    GameController::instance = nullptr;
    GameController::isEndGame = false;
    GameController::numberFirecracker = 0;
    EnemyMoveController::instance = nullptr;
    WaveControllerBase::instance = nullptr;
    ControlDarkNight::instance = nullptr;
    RoundController::instance = nullptr;
    RoundController::drawPathScript_Lis.clear();
    CurrentPlay::levelGcoin = 1;
    CurrentPlay::xGcoin = 1;
}

using test::QuietEngine;

// Stand-ins for the slowing and burn-fire firecrackers: the behaviour on the root three levels
// above their beam's contact collider.
struct SlowOwner : ComponentT<SlowOwner, Behaviour>, SlowBeamSource {
    float damageSlow = 0.86f;
    float DamageSlow() const override { return damageSlow; }
};
struct BurnOwner : ComponentT<BurnOwner, Behaviour>, BurnBeamSource {
    int levelIndex = 0;
    bool isHellFiring = false;
    int LevelIndex() const override { return levelIndex; }
    bool IsHellFiring() const override { return isHellFiring; }
};

// The figures of a plain test enemy: speed 6, health 1000, reward 25, burn 3 s.
inline EnemySpec TestEnemySpec(const std::string& name = "TestEnemy") {
    EnemySpec s;
    s.name = name;
    s.speedMove = 6;
    s.heart = 1000;
    s.getMoney = 25;
    s.timeBurn = 3;
    s.look = "test.enemy";
    s.healthBarLook = "test.enemy";
    s.shadowLook = "test.enemy";
    return s;
}

// `count` positions spaced like a road (0.0078) going right from `from`, headings 45 degrees.
inline RoadPoints StraightRoad(int count, Vec3 from = {-3, 0, 0}) {
    auto points = std::make_shared<std::vector<Vec3>>();
    for (int i = 0; i < count; ++i)
        points->push_back(from + Vec3{kRoadSpacing * static_cast<float>(i), 0, 0});
    return points;
}
inline RoadAngles Headings(int count, float degrees = 45) {
    return std::make_shared<std::vector<float>>(static_cast<size_t>(count), degrees);
}

class EnemyTest : public ::testing::Test {
  protected:
    EnemyTest() {
        ResetStatics();
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
        PictureLibrary::Shared().Register("test.enemy", [] { return Picture(8, 8); });
    }
    ~EnemyTest() override {
        engine_.reset();
        ResetStatics();
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }

    void Step(int frames = 1) { engine().RunFrames(frames); }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    static const std::string& logText() { return log::Captured(); }

    Engine& engine() {
        if (!engine_) engine_ = std::make_unique<Engine>(QuietEngine(seed_));
        return *engine_;
    }
    World& world() { return engine().world(); }

    // The level controller playing map `mapIndex`, with no map template of its own (it says so
    // once in the log) and its countdown, enemy-counter and heart labels attached.
    // Its money starts at 0.
    GameController& MakeLevel(int mapIndex = 1) {
        GameObject* obj = world().CreateObject("GameController");
        WriteSetting(keys::Map(), mapIndex);
        obj->SetActive(false);
        auto* level = obj->AddComponent<GameController>();
        level->labelCountTimeNextWave = world().CreateObject("countdown")->AddComponent<TextRenderer>();
        level->tex_NumberEnemyInWave = world().CreateObject("enemies")->AddComponent<TextRenderer>();
        level->labelHearts = world().CreateObject("hearts")->AddComponent<TextRenderer>();
        level->objectAlarm = world().CreateObject("alarm");
        level->alarmNewWaveEnemy = world().CreateObject("newWaveSign");
        obj->SetActive(true);
        level->money = 0;
        level->objectAlarm->SetActive(false);
        level->alarmNewWaveEnemy->SetActive(false);
        return *level;
    }
    std::string Countdown() const { return GameController::instance->labelCountTimeNextWave->text; }

    // A copy of the template `layout.name` (registered on first use) under `parent`, at `at`.
    Enemy& MakeEnemy(const EnemySpec& layout = TestEnemySpec(), GameObject* parent = nullptr, Vec3 at = {}) {
        if (!world().HasTemplate(layout.name)) {
            EXPECT_TRUE(RegisterEnemyTemplate(world(), layout));
        }
        GameObject* obj = world().Instantiate(*world().Template(layout.name), at, parent);
        return *obj->GetComponent<Enemy>();
    }
    // An enemy set walking along `count` positions of a straight road with no start delay.
    Enemy& WalkingEnemy(int count, float deviceFactor = EnemyMoveController::kDefaultDeviceFactor,
                        const EnemySpec& layout = TestEnemySpec()) {
        Enemy& e = MakeEnemy(layout);
        e.pos_Lis = StraightRoad(count);
        e.rotateZ_lis = Headings(count);
        e.alarmIndex = count;
        e.Move(0, deviceFactor);
        return e;
    }

    // A trigger circle named `name` at `at`; with an owner, three levels below it (collider
    // object, beam, barrel, owner), as on a firecracker.
    GameObject* MakeContact(const std::string& name, Vec3 at, GameObject* owner = nullptr,
                            float radius = 0.3f) {
        GameObject* parent = nullptr;
        if (owner) {
            GameObject* barrel = world().CreateObject("barrel", owner);
            parent = world().CreateObject("beam", barrel);
        }
        GameObject* obj = world().CreateObject(name, parent);
        obj->SetPosition(at);
        obj->AddComponent<CircleCollider2D>()->radius = radius;
        return obj;
    }
    // The first trigger collider on `obj`, to hand to contact handlers.
    static Collider2D& ColliderOf(GameObject* obj) { return *obj->GetComponent<Collider2D>(); }

    uint64_t seed_ = 0x7a11;
    std::unique_ptr<Engine> engine_;
};

}  // namespace tf::enemy_testing
