/*
 * Turns each shot of the burst into one pooled missile: the shot picks a missile, loads it with
 * the current damage, target and speed, then activates it so that it flies on its own.
 */
#include "firecrackers/rocket_firecracker.h"

#include "firecrackers/rocket_missile.h"

namespace tf {

void RocketFirecracker::Start() {
    RefreshFigures();
    BurstFirecracker::Start();
}

GameObject* RocketFirecracker::NextMissile() const {
    if (cartridgeObject.empty()) return nullptr;
    // Stopping one short keeps the last entry as the fallback; with a pool of one the loop body
    // does not run.
    for (size_t i = 0; i + 1 < cartridgeObject.size(); ++i)
        if (GameObject* m = cartridgeObject[i].Get(); m && !m->activeSelf()) return m;
    return cartridgeObject.back().Get();
}

void RocketFirecracker::Fire() {
    BurstFirecracker::Fire();
    if (!CheckEnemy()) return;
    GameObject* missileObject = NextMissile();
    RocketMissile* missile = missileObject ? missileObject->GetComponent<RocketMissile>() : nullptr;
    if (!missile) return;
    missile->damage = damagePerLevel[static_cast<size_t>(levelIndex)];
    missile->targetObject = targetToFire;
    missile->speedMove = speedMoveCartridge;
    cartridge = missileObject;
    // Activation comes last, so the missile's next Update already finds this shot's target and
    // figures.
    missileObject->SetActive(true);
}

}  // namespace tf
