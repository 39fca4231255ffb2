/*
 * Arms a pooled missile with the level's damage, the target and the speed, then activates it; from
 * there CartrigdeRocket flies by itself.
 */
#include "firecrackers/fire_cracker_rocket.h"

#include "firecrackers/cartrigde_rocket.h"

namespace tf {

void FireCrackerRocket::Start() {
    InforUpdate();
    FireStraight::Start();
}

GameObject* FireCrackerRocket::NextMissile() const {
    if (cartrigdeObject.empty()) return nullptr;
    // Writing i + 1 < size leaves out the last entry: a pool of 5 tests 0 to 3, then falls back to
    // 4.
    for (size_t i = 0; i + 1 < cartrigdeObject.size(); ++i)
        if (GameObject* m = cartrigdeObject[i].Get(); m && !m->activeSelf()) return m;
    return cartrigdeObject.back().Get();
}

void FireCrackerRocket::Fire() {
    FireStraight::Fire();
    if (!CheckEnemy()) return;
    GameObject* missileObject = NextMissile();
    CartrigdeRocket* missile = missileObject ? missileObject->GetComponent<CartrigdeRocket>() : nullptr;
    if (!missile) return;
    missile->damage = damagePerLevel[static_cast<size_t>(levelIndex)];
    missile->targetObject = targetToFire;
    missile->speedMove = speedMoveCartrigde;
    cartridge = missileObject;
    // Activated last, so its first Update already sees this shot's figures.
    missileObject->SetActive(true);
}

}  // namespace tf
