/*
 * Waits for a trigger contact with a living enemy, then hurts it, reports the result, shows the
 * explosion and switches itself off.
 */
#include "items/mine.h"

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "items/item_events.h"
#include "items/item_names.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "presentation/shown.h"

namespace tf {

void Mine::Awake() {
    BindMethod("SetActiveObjEfx", &Mine::SetActiveObjEfx);
}

void Mine::OnTriggerEnter2D(Collider2D& other) {
    GameObject& o = *other.gameObject();
    Enemy* enemy = o.CompareTag(kEnemyTag) ? o.GetComponent<Enemy>() : nullptr;
    // A wreck still rolling to a stop is no target: the mine waits for a living one.
    if (spent_ || !enemy || enemy->IsDead()) return;
    // Set before the damage, so a further contact cannot set the mine off twice.
    spent_ = true;
    log::Info("Item1: mine hit " + o.name());
    enemy->LossHeartEnemy(static_cast<float>(damage));
    const Vec3 at = gameObject()->position();
    // Read after the damage, so a hit that kills counts as 1.
    items::ReportBomb(items::KindName(NameItem::item1), at, enemy->IsDead() ? 1 : 0);
    if (GameObject* efx = objEfx.Get()) {
        // Detached first, or the explosion would vanish with the mine when it is deactivated
        // below.
        efx->SetParent(nullptr);
        efx->SetActive(true);
    }
    Invoke("SetActiveObjEfx", kEffectSeconds);
    gameObject()->SetActive(false);
}

void Mine::SetActiveObjEfx() {
    SetShown(objEfx, false);
}

}  // namespace tf
