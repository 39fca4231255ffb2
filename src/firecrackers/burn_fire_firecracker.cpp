/*
 * Runs the flame as a named repeating call: Fire schedules it, and each tick hurts the target
 * while the beam holds, or ends the beam itself.
 */
#include "firecrackers/burn_fire_firecracker.h"

namespace tf {
namespace {
constexpr float kFirstTick = 0.5f;
constexpr const char* kRepeat = "FireBurnRepeat";
}  // namespace

void BurnFireFirecracker::Awake() {
    BeamFirecracker::Awake();
    BindMethod(kRepeat, &BurnFireFirecracker::FireBurnRepeat);
}

void BurnFireFirecracker::Start() {
    RefreshFigures();
    BeamFirecracker::Start();
}

void BurnFireFirecracker::Fire() {
    StartBeam(kRepeat, kFirstTick, kBeamTickSeconds);
}

void BurnFireFirecracker::FireBurnRepeat() {
    if (BeamHolds())
        LossHeartTarget(Damage(), targetToFire);
    else
        EndBeam(kRepeat);
}

}  // namespace tf
