/*
 * Runs the base shot first, then takes the current level's damage from the target directly, with
 * no projectile in between.
 */
#include "firecrackers/fire_cracker_normal.h"

namespace tf {

namespace {
constexpr int kBulletHitEffect = 0;
}  // namespace

void FireCrackerNormal::Start() {
    InforUpdate();
    FireStraight::Start();
}

void FireCrackerNormal::Fire() {
    FireStraight::Fire();
    LossHeartTarget(damagePerLevel[static_cast<size_t>(levelIndex)], targetToFire, kBulletHitEffect);
}

}  // namespace tf
