// The growing bomb (item2): dropped, it squats, glows for a second, then sends out pulses of a
// growing radius: 0.1, then `disStep` wider every `timeWaitStep` seconds while the radius is below
// `radiusMax` (at least one pulse). Each pulse hits every enemy inside it, so an enemy near the
// centre is hit once per pulse. Game time throughout.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/layers.h"

namespace tf {

class GrowingBomb : public ComponentT<GrowingBomb, Behaviour> {
  public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr float kStartRadius = 0.1f;
    static constexpr float kFirstPulseSeconds = 1;
    static constexpr float kEffectSeconds = 15;

    // --- Scene-set values.
    float damage = 0;
    float radiusMax = 1;
    float disStep = 0.2f;
    float timeWaitStep = 0.1f;
    float minusScale = 0.1f;
    LayerMask layerEnemy = 0;
    Handle<GameObject> objEfx, pictureBom;
    Clip clipBombEfx;

    // The radii of the pulses, in order.
    static std::vector<float> PulseRadii(float disStep, float radiusMax);

    void Awake() override;
    void OnEnable() override;
    void SetActiveObjEfx();
    void SetOff();

  private:
    Task Explode();
};

}  // namespace tf
