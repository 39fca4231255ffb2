/*
 * Drives the shared step minigunClickIndex from 0 to 5. Taps on the minigun under the hand advance
 * the even steps 0, 2 and 4, while checks scheduled after shots advance 1 to 2 and 3 to 4 once the
 * enemies in range suit the next lesson. Since all miniguns share the step, whichever one meets
 * the condition first takes the hand, and the checks still pending on the others then return
 * without effect.
 */
#include "firecrackers/minigun_tutorial.h"

#include <vector>

#include "enemies/enemy.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_selection.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/physics/physics.h"

namespace tf::minigun_tutorial {

namespace {

using S = TutorialState;

constexpr float kNearHand = 0.1f;
constexpr float kSearchMargin = 0.1f;
using lesson_needs::kHellfireEnemies;
using lesson_needs::kHellfireHealth;
using lesson_needs::kWeakerBy;

// Gives null for an enemy that is gone, inactive or out of health, so the lesson checks count just
// those that can still be shot.
Enemy* Live(const Handle<GameObject>& obj) {
    GameObject* o = obj.Get();
    if (!o || o->destroyed() || !o->activeInHierarchy()) return nullptr;
    Enemy* e = o->GetComponent<Enemy>();
    return e && e->heart > 0 ? e : nullptr;
}

std::vector<Enemy*> EnemiesInRange(const Firecracker& minigun) {
    std::vector<Enemy*> found;
    Physics* physics = Physics::Current();
    if (!physics) return found;
    // The circle is a little smaller than the firing range, so an enemy at the very edge, about to
    // leave, does not trigger a lesson.
    const float radius =
        minigun.sphereGunPerLevel[static_cast<size_t>(minigun.levelIndex)] - minigun.epsilon - kSearchMargin;
    for (Collider2D* c :
         physics->OverlapCircleAll(minigun.gameObject()->position().xy(), radius, minigun.enemyLayerMask))
        if (Enemy* e = Live(c->attachedObject())) found.push_back(e);
    return found;
}

// With no handPosition hook, or when it reports no position, no minigun counts as near and
// LessonTap declines the tap.
bool NearHand(const Firecracker& minigun) {
    Vec3 hand;
    return S::handPosition && S::handPosition(hand) &&
           Distance2D(hand, minigun.gameObject()->position()) < kNearHand;
}

void HandOn(Firecracker& minigun, int nextIndex) {
    S::isStopMinigunMenus = true;
    if (S::choseFirecracker) S::choseFirecracker(minigun.gameObject()->position());
    S::minigunClickIndex = nextIndex;
}

}  // namespace

bool Runs() {
    const GameController* level = GameController::instance.Get();
    return level && level->mapIndex == 1 && S::isRunning;
}

void StartUp(Firecracker& minigun) {
    // Past step 0 a newly placed minigun leaves the hand and the menus alone.
    if (!Runs() || S::minigunClickIndex != 0) return;
    S::Run(S::resetFix);
    S::isStopMinigunMenus = false;
    if (GameController* level = GameController::instance.Get()) level->OffHand();
    if (S::choseFirecracker) S::choseFirecracker(minigun.gameObject()->position());
}

bool LessonTap(Firecracker& minigun, FirecrackerSelection& selection) {
    if (!Runs() || !S::isTutorial || !NearHand(minigun)) return false;
    const int step = S::minigunClickIndex;
    // At odd steps the lesson waits for a check, so the tap is declined and false goes back to the
    // caller.
    if (step != 0 && step != 2 && step != 4) return false;
    S::minigunClickIndex = step + 1;
    selection.ClickTutorial();
    if (step == 0) S::Report("Update");
    if (step == 2) {
        // HandOn shut the menus when it moved the step to 2; they must open again for the player
        // to reach the hellfire button.
        S::isStopMinigunMenus = false;
        S::Report("Hellfire");
    }
    if (step == 4) {
        S::Report("Chosetarget");
        S::Run(S::tutorialItem);
    }
    return true;
}

bool ForwardsStep(int clickIndex, const std::string& step) {
    // At step 3 "Hellfired" passes and "Chosetargeted" is held back; at step 4 it is the other way
    // round. Any other name passes at every step.
    if (clickIndex > 3 && (step == "Updated" || step == "Hellfired")) return false;
    if (clickIndex <= 3 && step == "Chosetargeted") return false;
    return true;
}

void AfterShot(Firecracker& minigun) {
    if (!Runs()) return;
    if (S::minigunClickIndex == 1 && minigun.hellFire >= 100 && !minigun.isHellFiring)
        minigun.Invoke("CheckTargetTutorialHellfire", 1);
    if (S::minigunClickIndex == 3) minigun.Invoke("TargetWeakest", 0.86f);
}

void CheckTargetTutorialHellfire(Firecracker& minigun) {
    // The conditions are tested again because a second has passed since the shot: the hellfire may
    // have been fired, or another check may have moved the step.
    if (minigun.hellFire < 100 || minigun.isHellFiring || S::minigunClickIndex != 1) return;
    const std::vector<Enemy*> enemies = EnemiesInRange(minigun);
    if (static_cast<int>(enemies.size()) < kHellfireEnemies) return;
    int strong = 0;
    for (const Enemy* e : enemies)
        if (e->heart > kHellfireHealth) ++strong;
    // Only enemies above kHellfireHealth count here; the size test earlier merely saves the loop
    // when there cannot be enough of them.
    if (strong >= kHellfireEnemies) HandOn(minigun, 2);
}

void TargetWeakest(Firecracker& minigun) {
    if (S::minigunClickIndex != 3) return;
    const std::vector<Enemy*> enemies = EnemiesInRange(minigun);
    if (enemies.size() < 2) return;
    const Enemy* target = Live(minigun.targetToFire);
    if (!target) return;
    // The comparison is strict: with a target at 100 and a margin of 20, a neighbour at 79 starts
    // the lesson and one at 80 does not.
    for (const Enemy* e : enemies)
        if (e->heart < target->heart - kWeakerBy) {
            HandOn(minigun, 4);
            return;
        }
}

}  // namespace tf::minigun_tutorial
