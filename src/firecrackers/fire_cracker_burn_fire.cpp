/*
 * Awake binds the tick to a name, Fire starts the beam repeating under it, and each tick either
 * hurts the target or, once BeamHolds fails, ends the beam by that same name.
 */
#include "firecrackers/fire_cracker_burn_fire.h"

namespace tf {
namespace {
// The first tick waits ten times as long as the later ones.
constexpr float kFirstTick = 0.5f;
constexpr float kTick = 0.05f;
constexpr const char* kRepeat = "FireBurnRepeat";
}  // namespace

void FireCrackerBurnFire::Awake() {
    FireLaze::Awake();
    BindMethod(kRepeat, &FireCrackerBurnFire::FireBurnRepeat);
}

void FireCrackerBurnFire::Start() {
    InforUpdate();
    FireLaze::Start();
}

void FireCrackerBurnFire::Fire() {
    StartBeam(kRepeat, kFirstTick, kTick);
}

void FireCrackerBurnFire::FireBurnRepeat() {
    if (BeamHolds())
        LossHeartTarget(Damage(), targetToFire);
    else
        EndBeam(kRepeat);
}

}  // namespace tf
