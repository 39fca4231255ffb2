#include "firecrackers/minigun_firecracker.h"

namespace tf {

namespace {
constexpr int kBulletHitEffect = 0;
}  // namespace

void MinigunFirecracker::Start() {
    RefreshFigures();
    BurstFirecracker::Start();
}

void MinigunFirecracker::Fire() {
    BurstFirecracker::Fire();
    LossHeartTarget(damagePerLevel[static_cast<size_t>(levelIndex)], targetToFire, kBulletHitEffect);
}

}  // namespace tf
