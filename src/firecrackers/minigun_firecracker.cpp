/*
 * Adds lesson hooks and instant-hit damage to the burst behaviour. Every override of a life-cycle
 * method or shot runs the base version first, except at start-up, where the level figures are
 * applied before it. The two private checks are reached by name, after a delay set by the lesson
 * code.
 */
#include "firecrackers/minigun_firecracker.h"

#include "firecrackers/firecracker_selection.h"
#include "firecrackers/minigun_tutorial.h"
#include "level/tutorial_state.h"

namespace tf {

namespace {
constexpr int kBulletHitEffect = 0;
}  // namespace

void MinigunFirecracker::Awake() {
    BurstFirecracker::Awake();
    // These names must match the strings AfterShot passes to Invoke.
    BindMethod("CheckTargetTutorialHellfire", &MinigunFirecracker::CheckTargetTutorialHellfire);
    BindMethod("TargetWeakest", &MinigunFirecracker::TargetWeakest);
}

void MinigunFirecracker::Start() {
    RefreshFigures();
    BurstFirecracker::Start();
    minigun_tutorial::StartUp(*this);
}

void MinigunFirecracker::Update() {
    BurstFirecracker::Update();
    if (minigun_tutorial::Runs()) CloseMenuForLessons();
}

// A lesson that points at a minigun, and every lesson of the item phase, keeps the menus shut:
// the player's tap goes where the hand is.
void MinigunFirecracker::CloseMenuForLessons() {
    auto* menu = dynamic_cast<FirecrackerSelection*>(selection.Get());
    if (!menu) return;
    // The flag acts once per hold: the first frame with menus stopped closes the menu and clears
    // it, and it rearms when the hold ends. The item phase below closes the menu on every frame
    // instead.
    if (TutorialState::isStopMinigunMenus && menuOpenToLessons_) {
        menu->StopParameterUpdateTutorial();
        menuOpenToLessons_ = false;
    }
    if (!TutorialState::isStopMinigunMenus) menuOpenToLessons_ = true;
    if (TutorialState::HoldsItemPhase()) menu->StopParameterUpdateTutorial();
}

void MinigunFirecracker::Fire() {
    BurstFirecracker::Fire();
    LossHeartTarget(damagePerLevel[static_cast<size_t>(levelIndex)], targetToFire, kBulletHitEffect);
    minigun_tutorial::AfterShot(*this);
}

void MinigunFirecracker::CheckTargetTutorialHellfire() {
    minigun_tutorial::CheckTargetTutorialHellfire(*this);
}

void MinigunFirecracker::TargetWeakest() {
    minigun_tutorial::TargetWeakest(*this);
}

}  // namespace tf
