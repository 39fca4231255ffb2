/*
 * Keeps damageSlow current while the beam is on: Fire sets it and starts a named repeating check,
 * which refreshes it and ends the beam once BeamHolds fails.
 */
#include "firecrackers/fire_cracker_slow.h"

#include "level/game_controller.h"

namespace tf {
namespace {
constexpr float kCheckSeconds = 0.5f;
constexpr const char* kCheck = "CheckEnemyTarget";
}  // namespace

void FireCrackerSlow::Awake() {
    FireLaze::Awake();
    BindMethod(kCheck, &FireCrackerSlow::CheckEnemyTarget);
}

void FireCrackerSlow::Start() {
    InforUpdate();
    FireLaze::Start();
    const GameController* level = GameController::instan.Get();
    // Comes after both start-up steps, and the guard keeps the count from going below zero.
    if (level && level->mapIndex == 1 && numberFireCrackerCurrent > 0) --numberFireCrackerCurrent;
}

void FireCrackerSlow::Fire() {
    // Set before the beam starts, so an early contact does not read an old value.
    damageSlow = Damage();
    StartBeam(kCheck, kCheckSeconds, kCheckSeconds);
}

void FireCrackerSlow::CheckEnemyTarget() {
    damageSlow = Damage();
    if (!BeamHolds()) EndBeam(kCheck);
}

}  // namespace tf
