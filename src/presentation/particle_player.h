// Runs a particle effect on real time while the game stands still (a menu or outro effect
// started from the scene's animation). At creation it stops the game, except in the Play scene,
// where stopping the game belongs to the pause controls.
#pragma once

#include "platform/core/component.h"
#include "platform/render/particle_system.h"

namespace tf {

class ParticlePlayer : public ComponentT<ParticlePlayer, Behaviour> {
  public:
    Handle<ParticleSystem> particle1;  // the effect advanced on real time
    Handle<ParticleSystem> particle2;
    Handle<ParticleSystem> particle3;
    bool isPlay = false;

    // Sets the time scale to 0 (outside the Play scene; there it warns instead) and stops particle1.
    void Awake() override;
    // While isPlay: advances particle1 by the real frame time.
    void Update() override;
    // Activates the three particle objects, sets isPlay, and restarts particle1 after advancing
    // it by the real frame time. Called by name from the scene's animation.
    void PlayAll();
};

}  // namespace tf
