// The beam gun (item7), a gun placed on a build spot for the rest of the map. It loads by showing
// its loading pictures one a second (with N pictures it is loaded N + 1 s after loading began),
// turns towards the nearest enemy, and when loaded a tap on it fires: a beam whose name holds
// "item7Gun" flashes along its aim and every enemy it touches takes 180000 (the enemy applies
// it). The camera shakes, and half a second after the beam the gun loads again.
//
// The first time it is loaded while the game runs (and no other pause holds it), the game pauses
// ("PauseItem7") with a hand on the gun; the tap that fires resumes it, and "Item7First" keeps
// the lesson from returning. The tap locks the gun on the nearest enemy.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/picture.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class Enemy;

class BeamGun : public ComponentT<BeamGun, Behaviour> {
  public:
    using Picture = std::shared_ptr<const tf::Picture>;
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr const char* kPauseType = "PauseItem7";
    static constexpr float kBeamSeconds = 0.45f;
    static constexpr float kResetSeconds = 0.5f;
    static constexpr int kShakeJolts = 40;

    // --- Scene-set values.
    Handle<GameObject> objHandTutorial;
    Handle<SpriteRenderer> sr_LoadObj;  // the loading picture
    std::vector<Picture> lis_SprLoad;   // the loading pictures, in order
    Handle<GameObject> turret;          // turns to the nearest enemy; the beam is its child
    Handle<GameObject> beam;            // named "item7Gun...", hidden until fired
    Clip clipItem7;
    float turnDegreesPerSecond = 360;

    // --- Set in code.
    int sprLoadIndex = 0;
    bool isCheckLoadFinish = false;  // loaded and waiting for a tap
    bool isFire = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerDown() override;

    void LoadRepeating();
    void CancelLoad();
    void ChangSpriteLoad();  // scheduled every second while loading
    void OnHand();
    void OffHand();
    void FinishGun();
    void Reset();  // scheduled after a shot

    // The beam touched this enemy (its shot counts it).
    void Touched(Enemy& enemy);

  private:
    Task Fire();
    void Aim(bool lockOn);
    static std::vector<Handle<Enemy>> LivingEnemies();
    std::vector<Handle<Enemy>> touched_;
    std::vector<Handle<Enemy>> aliveAtShot_;
};

// On the beam: passes the enemies the beam touches to its gun.
class BeamGunBeam : public ComponentT<BeamGunBeam, Behaviour> {
  public:
    Handle<BeamGun> gun;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tf
