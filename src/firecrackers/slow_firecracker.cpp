/*
 * Runs the slow beam as a polled loop: firing sets the speed reduction and starts the beam with a
 * repeating check, and that check ends the beam once it no longer holds.
 */
#include "firecrackers/slow_firecracker.h"

#include "level/game_controller.h"
#include "level/tutorial_state.h"

namespace tf {
namespace {
constexpr float kCheckSeconds = 0.5f;
constexpr const char* kCheck = "CheckEnemyTarget";
}  // namespace

void SlowFirecracker::Awake() {
    BeamFirecracker::Awake();
    // StartBeam and EndBeam refer to the check by this name, so it has to be bound before the
    // first shot.
    BindMethod(kCheck, &SlowFirecracker::CheckEnemyTarget);
}

void SlowFirecracker::Start() {
    RefreshFigures();
    BeamFirecracker::Start();
    GameController* level = GameController::instance.Get();
    if (!level || level->mapIndex != 1) return;
    // The test keeps the count from dropping below zero.
    if (numberFirecrackerCurrent > 0) --numberFirecrackerCurrent;
    // The lessons are taught on a minigun: the hand keeps asking for one.
    if (TutorialState::isRunning && (!TutorialState::isFireCrackerNormal || TutorialState::isAddFireCracker))
        level->OnHandTest();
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
