// One moving enemy: a robot, tank, carrier or boat. The wave controller releases it with one
// road curve and a start delay; it then steps along the curve's positions, turns with the road,
// shows its health bar, reacts to slowing, burning and freezing, dies when its health runs out
// (paying its reward once) and costs a heart if it reaches the end of its road alive.
//
// Firecrackers and items find enemies on the layer "Enemy" (8) and hurt them through
// LossHeartEnemy; they read `heart` to pick targets (at or below 0: dead, never a target).
//
// Contacts are keyed on the other object's name, tested in this order (several may apply):
//   "Subway"            underground while inside: dele_CheckTargetNull called once, tag
//                       "Untagged", layer 0; on leaving, tag "Enemy", layer 8 again
//   "Phun Lua1"         burn (flame of a burn-fire firecracker)
//   "Dan Slow"          slow (shot of a slowing firecracker), also while touching
//   "SlowAll"           frozen for 8.6 s
//   "DesAllEnemy"       240000 damage
//   name has "item7Gun" 180000 damage
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "roads/road_curve.h"

namespace tf {

class Collider2D;

class Enemy : public ComponentT<Enemy, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;

    // --- Scene-set values of the template.
    int kind = 0;                    // 1..18, as the enemy kinds number them
    float speedMove = 6;             // x device factor / 2.3: road positions a cycle
    float speedRotation = 8;         // turning: interpolation factor per second towards the road heading
    float timeWaitBoat = 0;          // seconds before the start delay begins
    float heart = 60;                // base health, scaled at creation by map and difficulty
    bool isBoat = false;             // a boat waits 1.68 s more before moving
    int getMoney = 0;                // paid once when it dies
    float timeBurn = 5;              // seconds a burn lasts
    Handle<GameObject> heartObject;  // health bar: its x scale shows the health fraction
    std::vector<Clip> clipEnemyDie;  // one is played at random when it dies
    std::vector<Handle<GameObject>> efxHitStraight;  // bullet hits, used in turn
    Handle<GameObject> efxHitRocket, efxHitSlow, efxHitBurnFire;
    Handle<GameObject> efxWhenDie;    // follows the enemy; left where it dies
    Handle<GameObject> objectShadow;  // kept at the enemy position minus posShadow
    Vec3 posShadow{};

    // --- Set in code.
    float heartMax = 0;          // health after scaling: the health bar's reference
    float speedMoveDefault = 0;  // speedMove at creation, restored after a slow or a freeze
    float scaleHeartDefaultX = 1;
    // The assigned curve, shared with the road set (never copied).
    RoadPoints pos_Lis = EmptyRoadPoints();
    RoadAngles rotateZ_lis = EmptyRoadAngles();
    int alarmIndex = 0;  // past this index the enemy is near the base
    int index = 0;       // current position in pos_Lis
    bool isMoving = false;
    bool isSlowAll = false;  // frozen by the freeze item
    float multiplierDamageBurnFire = 15;
    float damageBurnFire = 15;    // burn damage per tick now in force
    float damageSlow = 0;         // speed taken off by the slowing shot now touching
    float damageSlowCurrent = 0;  // ... and by the one that started the slow
    bool isSpeedHellfire = false;
    int efxStraightIndex = 0;
    // Set by the firecracker or rocket aiming at this enemy (through handles, never raw
    // pointers); called once, then cleared, when the enemy goes underground.
    std::function<void()> dele_CheckTargetNull;

    // Scales the health by map and difficulty and remembers the full health, speed and bar
    // scale, so that damage and slows are right from the first frame.
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    // Starts the movement over pos_Lis, rotateZ_lis and alarmIndex after `timeDelayNewEnemy`
    // seconds, with the device factor `testDevice`. Called once by the wave controller.
    void Move(float timeDelayNewEnemy, float testDevice);

    // Damage. At 0 or below the enemy dies: once, whatever hits it later.
    void LossHeartEnemy(float lossHeart);
    bool IsDead() const { return dead_; }

    // Hit effects: 0 the next bullet effect, anything else the rocket effect, placed within 0.1
    // of the enemy and hidden (with its direct children) 45 s later.
    void EffectWhenHit(int hitStyle);
    // Shows `efx` if it is not showing and the enemy is active; the second form hides it again
    // after `time` seconds and returns that timer.
    void EffectWhenHit(const Handle<GameObject>& efx);
    Coroutine EffectWhenHit(const Handle<GameObject>& efx, float time);

    // A point halfway from the current position to the end of the road, for aiming ahead.
    Vec2 GetPointMoveCurrent() const;

    // --- Scheduled calls.
    void BurnFire();  // one burn tick
    void CancelBurnFire();
    void SetOffIsSlowAll();
    void SlowOff();  // ends the slow once no slowing shot ("Slow" layer) is within 0.1

  private:
    Task MoveByList(float timeDelayNewEnemy, float testDevice);
    void SetContacts(bool on);
    void ReachRoadEnd();
    void Die();
    Task HideDeadEnemy();
    Task HideAfter(Handle<GameObject> efx, float seconds, bool withChildren);
    void ShowEffect(GameObject* efx);

    void Underground(bool under);
    void Burn(const GameObject& flame);
    void StartSlow(const GameObject& shot);
    void KeepSlow(const GameObject& shot);
    void Freeze();
    // Changes the speed by `delta`, kept between kSlowestSpeedShare of the own speed and the own
    // speed; returns the change made.
    float ChangeSpeed(float delta);

    bool dead_ = false;
    float hellfireSlow_ = 0;  // what the hellfire slow took off, given back when it ends
    Coroutine burnEffectTimer_;
};

}  // namespace tf
