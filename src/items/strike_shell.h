// A shell of the air strike (also the hellfire cannon's): it flies along its own up axis, turning
// to face its aim point, and within 0.2468 of it goes off: the camera shakes, every living enemy
// within `radius` takes `damage`, the blast shows for 20 s and the shell goes. It flies to its
// aim point even when that lies beyond the map, or when the enemy it was aimed at is gone.
#pragma once

#include <functional>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"

namespace tf {

class StrikePlane;

class StrikeShell : public ComponentT<StrikeShell, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kExplodeDistance = 0.2468f;
    static constexpr float kEffectSeconds = 20;
    static constexpr int kShakeJolts = 10;

    // --- Scene-set values.
    Clip clipBombRocket;
    Handle<GameObject> efxShellBlast;  // the blast, hidden until it goes off
    float radius = 0.6f;
    LayerMask layerEnemy = 0;

    // --- Set per shot.
    float speedMove = 5;
    float damage = 0;
    Vec3 posTarget{};
    Handle<StrikePlane> plane;  // told of the blast; empty for the cannon's shells
    // Runs with where and how many it killed once the shell has gone off (the cannon's report).
    std::function<void(Vec3 at, int kills)> onExploded;

    void Awake() override;
    void Update() override;
    void SetOffEfx();

  private:
    void Explode();
};

}  // namespace tf
