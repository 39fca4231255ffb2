// The blade tower (item8): a pedestal placed on a build spot for the rest of the map, with a
// flying blade. It waits `timeWaitForGun` seconds of game time, then, while enemies are on the
// map, takes a tap: the blade swings out on a curve to the oldest enemy, then flies straight
// through every moving enemy in turn, cutting each for `damage`, and back home; then it waits
// again. With no enemy, or while the oldest enemy has not started along its road, a tap does
// nothing. The first time it is ready a hand shows on it (the game is not paused); "Item8First"
// keeps it from returning.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"

namespace tf {

class Enemy;
class BladePedestal;

// The blade (Item8Gun): the sweep through the enemies and the flight home.
class Blade : public ComponentT<Blade, Behaviour> {
  public:
    static constexpr float kArrived = 0.1f;

    Handle<BladePedestal> pedestal;
    float damage = 0;
    float speedMove = 0.1f;  // world units a frame tick at normal speed
    Handle<GameObject> objParentEnemy;

    void Update() override;  // the blade spins while it flies
    Task MoveCutEnemy();
    // Flies to `target` and cuts it if it is an enemy when reached; false when it vanished.
    Task MoveToTarget(Handle<GameObject> target);
    void GunFinish();

    int kills = 0;  // of the round under way
};

class BladePedestal : public ComponentT<BladePedestal, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kAtHome = 0.00001f;
    static constexpr float kEffectSeconds = 0.1f;

    // --- Scene-set values.
    Handle<GameObject> objHandTutorial;
    float timeWaitForGun = 5;
    float rdEfx = 0.3f;
    Handle<GameObject> tra_Arrow;  // the blade (with Blade)
    Handle<GameObject> obj_WaitForGun;
    std::vector<Handle<GameObject>> lis_Efx;
    float speedRotate = 2;
    float speedMove = 0.06f;
    Handle<GameObject> objArrowParent;  // the curve's pivot, a child of the pedestal
    Clip clipFlight;

    // --- Set in code.
    bool isFinishGun = true;
    bool isReady = false;  // the wait is over: the tap collider may be on
    int direction = 1;

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

    Task WaitForGun();
    void CheckForGun();
    void CheckForOnItem8();
    void CheckWait();
    void OnHand();
    void OffHand();
    void WhenGunFinish();

  private:
    void Launch(GameObject& target);
    void SetAngleAndMove(GameObject& target);
    Task Move(Handle<GameObject> target);
    Task OnEfx();
    GameObject* FirstEnemy() const;
    GameObject* EnemyParent() const;
    void SetCollider(bool on);
};

}  // namespace tf
