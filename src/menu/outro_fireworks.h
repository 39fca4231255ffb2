// The outro's celebration: firework shells bursting over the fort and smoke rising from the
// wrecks, all on game time, so the slowed outro shows them in slow motion. The scene opens in
// the middle of it: a few shells have already burst and the smoke is already up.
#pragma once

#include <vector>

#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/particle_system.h"

namespace tf {

class OutroFireworks : public ComponentT<OutroFireworks, Behaviour> {
  public:
    // Reused in turn, one per burst.
    std::vector<Handle<ParticleSystem>> shells;
    std::vector<Handle<ParticleSystem>> smokes;
    // Where shells burst, in world units.
    Rect sky{-4.0f, 0.5f, 3.5f, 1.7f};
    float interval = 0.35f;  // game seconds between bursts
    float smokePrewarm = 3;  // game seconds of smoke already out at the start

    void Start() override;

  private:
    void Burst(ParticleSystem& shell);
    Task Launch();
    size_t next_ = 0;
};

}  // namespace tf
