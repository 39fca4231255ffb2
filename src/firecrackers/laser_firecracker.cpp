/*
 * Holds a beam on the target: Fire() starts a repeating step, and each step ends the beam if it no
 * longer holds, or else deals damage and stretches the beam anew.
 */
#include "firecrackers/laser_firecracker.h"

namespace tf {
namespace {
constexpr const char* kRepeat = "FireLazeRepeat";
}  // namespace

void LaserFirecracker::Awake() {
    BeamFirecracker::Awake();
    BindMethod(kRepeat, &LaserFirecracker::LaserStep);
}

void LaserFirecracker::Start() {
    RefreshFigures();
    BeamFirecracker::Start();
}

void LaserFirecracker::Fire() {
    // The first damage falls one tick after the shot, so Fire() stretches the beam itself for that
    // first interval.
    StartBeam(kRepeat, kBeamTickSeconds, kBeamTickSeconds);
    StretchToTarget();
}

void LaserFirecracker::LaserStep() {
    if (!BeamHolds()) {
        EndBeam(kRepeat);
        return;
    }
    LossHeartTarget(Damage(), targetToFire);
    StretchToTarget();
}

void LaserFirecracker::StretchToTarget() {
    GameObject* beam = cartridge.Get();
    const GameObject* target = targetToFire.Get();
    if (beam && target) ScaleToTarget(*beam, *target);
}

}  // namespace tf
