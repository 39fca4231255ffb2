// The HUD bomb: dropped by its carrier, it lights its fuse (a blink and a hiss), then blows up
// once: every enemy within `radius` takes `damage`, the explosion shows where it stood for 15 s
// and the bomb goes. Game time: a paused game holds the fuse.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"

namespace tf {

class Bomb : public ComponentT<Bomb, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kEffectSeconds = 15;

    // --- Scene-set values.
    float radius = 1;
    float damage = 0;
    float fuseSeconds = 0.9f;
    LayerMask layerEnemy = 0;
    Handle<GameObject> objEfx;   // the explosion, a hidden child until the blast
    Handle<GameObject> objFuse;  // the lit fuse's spark, blinking until the blast
    Clip clipBombStart, clipBombEfx;

    void Awake() override;
    void OnEnable() override;

    void PlaySoundStartBomb();
    void ActionBomb();
    void SetActiveObjEfx();  // scheduled: the explosion's remains go

  private:
    Task Fuse();
};

}  // namespace tf
