// Firecracker: the per-tick target search, keep-target test and barrel turning.
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_move_controller.h"
#include "firecrackers/firecracker.h"
#include "firecrackers/firecracker_target_choice.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tf {
namespace {

// A centre farther out than this margin allows can still be found, because the search works on
// colliders. ChooseTarget therefore filters centres with its own, 0.1 wider limit.
constexpr float kSearchMargin = 0.1f;  // the search circle is this much inside range - epsilon
constexpr float kAlignedDegrees = 1.68f;

// Degrees of rotation that point a barrel from `from` to `to`, for a barrel that faces up at
// rotation 0: a target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
float AimAngle(Vec3 from, Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kRad2Deg - 90.0f;
}

}  // namespace

// A lost target stops the fire here but stays in targetToFire; CommonFirecracker replaces it on
// its next call.
bool Firecracker::CheckEnemy() {
    if (LiveEnemy(targetToFire)) return true;
    OnOffAnimationGun("Off");
    isFire = false;
    return false;
}

// `dis` widens the current level's range, or narrows it when negative. The callers in this file
// pass -epsilon, which gives the same limit as keepRange in ChooseTarget.
bool Firecracker::IsTargetInSights(float dis) const {
    const GameObject* target = targetToFire.Get();
    if (!target) return false;
    return Distance2D(target->position(), gameObject()->position()) <=
           sphereGunPerLevel[static_cast<size_t>(levelIndex)] + dis;
}

void Firecracker::ListEnemy() {
    ListEnemyCollider.clear();
    Physics* physics = Physics::Current();
    if (!physics) return;
    const float radius = sphereGunPerLevel[static_cast<size_t>(levelIndex)] - epsilon - kSearchMargin;
    for (Collider2D* c : physics->OverlapCircleAll(gameObject()->position().xy(), radius, enemyLayerMask))
        ListEnemyCollider.emplace_back(c->attachedObject());
}

Handle<GameObject> Firecracker::ChooseTarget(const std::string& mode) {
    ListEnemy();
    // Remembered so that CommonFirecracker repeats the last mode asked for when it searches again.
    nameTargetOldRotate = mode;
    std::vector<Vec2> positions;
    positions.reserve(ListEnemyCollider.size());
    for (const Handle<GameObject>& hit : ListEnemyCollider) {
        const GameObject* o = hit.Get();
        // A gone object still takes a slot, since index i must mean the same enemy in positions
        // and in ListEnemyCollider. The zero position is harmless: heartOf gives 0 for that slot,
        // which rules it out.
        positions.push_back(o ? o->position().xy() : Vec2{});
    }
    // Gone or dying in this frame: never chosen.
    const auto heartOf = [this](size_t i) {
        const Enemy* e = LiveEnemy(ListEnemyCollider[i]);
        return e ? e->heart : 0.0f;
    };
    const float keepRange = sphereGunPerLevel[static_cast<size_t>(levelIndex)] - epsilon;
    const int chosen = ChooseTargetIndex(positions, heartOf, gameObject()->position().xy(), keepRange, mode);
    // The nearest-enemy fallback ignores keepRange, so the chosen centre may lie just beyond it.
    // CommonFirecracker then drops that target on its next call.
    return chosen < 0 ? Handle<GameObject>() : ListEnemyCollider[static_cast<size_t>(chosen)];
}

void Firecracker::CommonFirecracker() {
    if (const EnemyMoveController* waves = EnemyMoveController::instance.Get(); waves && waves->isMapBonus)
        SetPosToBonus();
    if (isUpgrading) {
        targetToFire = nullptr;
        return;
    }
    if (!LiveEnemy(targetToFire)) {
        isFire = false;
        // Makes the barrel swing to the new target instead of snapping. Turning starts on the next
        // call, because this one ends after the choice.
        isTypeRotation = false;
        targetToFire = ChooseTarget(nameTargetOldRotate);
        return;
    }
    if (IsTargetInSights(-epsilon)) {
        AimedAt(*targetToFire);
    } else {
        targetToFire = nullptr;
        // With targetToFire empty, the next call takes the branch above, which also resets
        // isTypeRotation and searches again.
        targetRotateOld = nullptr;
        isFire = false;
    }
}

// Turning towards the target in range; the shadow back in place; the target's "Subway" call.
void Firecracker::AimedAt(GameObject& target) {
    Rotation(target);
    const size_t level = static_cast<size_t>(levelIndex);
    if (GameObject* shadow = firecrackerShadow[level].Get()) shadow->SetPosition(posShadow[level]);
    // The enemy keeps this callback and may outlive the firecracker, so it holds a handle that is
    // checked at each call, not a bare `this`.
    Handle<Firecracker> self(this);
    target.GetComponent<Enemy>()->dele_CheckTargetNull = [self] {
        if (Firecracker* fc = self.Get()) fc->targetInSubway();
    };
}

// Two phases: SmoothRotation swings until the barrel is aligned and the target in range, then
// RotationFix locks on from the next call. Fire is allowed only in the locked phase, and a failed
// lock goes back to swinging.
void Firecracker::Rotation(GameObject& target) {
    if (!isTypeRotation) {
        if (SmoothRotation(target) && IsTargetInSights(-epsilon)) isTypeRotation = true;
    } else if (!RotationFix(target)) {
        isTypeRotation = false;
    }
}

bool Firecracker::SmoothRotation(GameObject& target) {
    targetRotateOld = &target;
    isFire = false;
    GameObject* barrel = Barrel();
    if (!barrel) return false;
    const float goal = AimAngle(gameObject()->position(), target.position());
    // Degrees for this tick: at 270 degrees a second and a tick of 0.02 s, 5.4 degrees.
    const float step = speedRotation * gameObject()->world()->time().deltaTime();
    barrel->SetRotation(MoveTowardsAngle(barrel->eulerZ(), goal, step));
    return std::fabs(DeltaAngle(barrel->eulerZ(), goal)) < kAlignedDegrees;
}

bool Firecracker::RotationFix(GameObject& target) {
    // The lock holds only for the target the barrel was swung to; another one must go through
    // SmoothRotation first.
    if (targetRotateOld.Get() != &target) return false;
    if (GameObject* barrel = Barrel())
        barrel->SetRotation(AimAngle(gameObject()->position(), target.position()));
    isFire = true;
    return true;
}

}  // namespace tf
