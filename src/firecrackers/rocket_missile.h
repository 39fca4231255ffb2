// A homing missile of the rocket firecracker's pool. While active it flies along its own up axis
// and turns to its target; within 0.068 it hits once and returns to the pool (inactive, at its
// launcher). A target that dies, vanishes or goes underground is replaced by the live enemy
// nearest to where it was last seen (within 10), after which the missile turns smoothly until
// aligned; with none it returns to the pool without damage.
//
// Its first child is its trail: left where it is at the impact and taken back 0.3 s later, so the
// trail does not jump with the missile.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"

namespace tf {

class Enemy;

class RocketMissile : public ComponentT<RocketMissile, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kHitDistance = 0.068f;
    static constexpr float kRetargetRadius = 10;

    float speedMove = 0;  // world units per second, set per shot
    float damage = 0;     // set per shot
    Handle<GameObject> targetObject;
    Clip clip;                     // impact
    LayerMask nameLayerEnemy = 0;  // the layer "Enemy" from the first activation on
    Vec3 targetDiedPosition{};
    float speedRotation = 10;  // turning factor of the smooth turn after a re-target
    bool isSmoothTurn = false;
    Handle<GameObject> objChild;

    void Awake() override;
    void Update() override;
    void TargetNull() { targetObject = nullptr; }
    // Back to the pool; the trail follows 0.3 s later (PosChild).
    void DestroyThis();
    void PosChild();

  protected:
    virtual void MoveToTarget(GameObject& target);

  private:
    Enemy* LiveTarget() const;
    void ChooseNearestTarget(Vec3 point);
};

}  // namespace tf
