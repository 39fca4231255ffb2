// A small stand-in map for tests and the headless demo until the real maps arrive: a template
// whose child "EnemyMoveController" carries a stand-in wave controller. It releases a few
// stand-in enemies that walk in a straight line to an end point in game time; one that arrives
// costs a heart (AddHearts(-1)), one that is killed pays its reward (AddMoney). Once all are
// released and none is left, it reports the win (only while the level is undecided).
#pragma once

#include <string>
#include <vector>

#include "level/wave_controller_base.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

class World;

class TestEnemy : public ComponentT<TestEnemy, Behaviour> {
  public:
    Vec3 endPoint;      // in the parent's space
    float speed = 1;    // world units per second of game time
    int getMoney = 10;  // paid when killed

    void Update() override;
    // Pays the reward and removes the enemy; nothing once it is gone.
    void Kill();
    bool alive() const;
};

class TestWaveController : public ComponentT<TestWaveController, WaveControllerBase> {
  public:
    int numberEnemy = 3;
    float timeAppearEnemy = 1;  // game seconds between two releases
    float speedEnemy = 1;
    int getMoney = 10;
    Vec3 startPoint, endPoint;  // in this object's space
    // Release as the level starts; otherwise at the first CallWave().
    bool releaseAtStart = true;

    // The enemies released so far; the handles read empty once an enemy is gone.
    std::vector<Handle<TestEnemy>> enemies;

    // Reports one wave to the level controller and writes its labels.
    void Start() override;
    void CallWave() override;
    void CallWave(int) override {}  // no countdown: the test map releases at once
    // Keeps the enemy counter and reports the win.
    void Update() override;
    int AliveCount() const;

  private:
    Task Release();
    bool releasing_ = false;
    bool winReported_ = false;
    int shownAlive_ = -1;
};

struct TestMapConfig {
    Vec3 position;  // where the map is placed
    int numberEnemy = 3;
    float timeAppearEnemy = 1;
    float speedEnemy = 1;
    int getMoney = 10;
    Vec3 startPoint{-4, 0, 0};
    Vec3 endPoint{4, 0, 0};
    bool releaseAtStart = true;
};

// Registers the template `name`: a root of that name with the child "EnemyMoveController".
void RegisterTestMap(World& world, const std::string& name, TestMapConfig config = {});

}  // namespace tf
