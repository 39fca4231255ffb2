// The look of an explosion, on the effect object an explosive shows where it goes off: each time
// the object is shown, its shock ring grows from nothing to the blast's radius while it fades,
// and its flash burns out; the particle bursts beside it play by themselves. All in game time, so
// a paused game holds the blast still.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/render/sprite_renderer.h"

namespace tf {

class BlastEffect : public ComponentT<BlastEffect, Behaviour> {
  public:
    // --- Scene-set values.
    Handle<SpriteRenderer> ring;   // its picture 1 world unit across at scale 1
    Handle<SpriteRenderer> flash;  // the bright core
    float radius = 1;              // the ring's final radius, world units
    float seconds = 0.45f;

    void OnEnable() override;
    void Update() override;

  private:
    float age_ = 0;
};

// An explosion effect object under `parent` (hidden until shown) for a blast of `radius`: the
// ring, the flash, sparks, smoke and debris. `scale` sizes the particles (1 for a bomb).
GameObject* AddBlastEffect(World& world, GameObject& parent, const std::string& name, float radius,
                           float scale);

}  // namespace tf
