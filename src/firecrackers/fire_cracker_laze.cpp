/*
 * Runs the laser as a named repeating tick that damages the target and then refits the beam's
 * length to it, until BeamHolds fails.
 */
#include "firecrackers/fire_cracker_laze.h"

namespace tf {
namespace {
constexpr float kTick = 0.05f;
constexpr const char* kRepeat = "FireLazeRepeat";
}  // namespace

void FireCrackerLaze::Awake() {
    FireLaze::Awake();
    BindMethod(kRepeat, &FireCrackerLaze::FireLazeRepeat);
}

void FireCrackerLaze::Start() {
    InforUpdate();
    FireLaze::Start();
}

void FireCrackerLaze::Fire() {
    StartBeam(kRepeat, kTick, kTick);
    // Stretched at once, because the first tick comes only 0.05 s later.
    StretchToTarget();
}

void FireCrackerLaze::FireLazeRepeat() {
    if (!BeamHolds()) {
        EndBeam(kRepeat);
        return;
    }
    LossHeartTarget(Damage(), targetToFire);
    StretchToTarget();
}

void FireCrackerLaze::StretchToTarget() {
    GameObject* beam = cartridge.Get();
    const GameObject* target = targetToFire.Get();
    // Either handle may be empty, for instance after the damage just dealt; the beam then keeps
    // its length.
    if (beam && target) ScaleToTarget(*beam, *target);
}

}  // namespace tf
