#include "firecrackers/slow_firecracker.h"

#include "level/game_controller.h"

namespace tf {
namespace {
constexpr float kCheckSeconds = 0.5f;
constexpr const char* kCheck = "CheckEnemyTarget";
}  // namespace

void SlowFirecracker::Awake() {
    BeamFirecracker::Awake();
    BindMethod(kCheck, &SlowFirecracker::CheckEnemyTarget);
}

void SlowFirecracker::Start() {
    RefreshFigures();
    BeamFirecracker::Start();
    const GameController* level = GameController::instance.Get();
    if (level && level->mapIndex == 1 && numberFirecrackerCurrent > 0) --numberFirecrackerCurrent;
}

void SlowFirecracker::Fire() {
    damageSlow = Damage();
    StartBeam(kCheck, kCheckSeconds, kCheckSeconds);
}

void SlowFirecracker::CheckEnemyTarget() {
    damageSlow = Damage();
    if (!BeamHolds()) EndBeam(kCheck);
}

}  // namespace tf
