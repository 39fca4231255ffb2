/*
 * Works in two passes, first collecting handles from the physics query and then damaging through
 * them, and counts the deaths.
 */
#include "items/blast.h"

#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace tf::items {

int Blast(Vec2 centre, float radius, LayerMask enemies, float damage) {
    Physics* physics = Physics::Current();
    if (!physics) return 0;
    // Handles first: a death may end colliders that the query returned.
    std::vector<Handle<Enemy>> hit;
    for (Collider2D* c : physics->OverlapCircleAll(centre, radius, enemies))
        if (Enemy* e = c->gameObject()->GetComponent<Enemy>()) hit.emplace_back(e);
    int kills = 0;
    for (const Handle<Enemy>& h : hit) {
        Enemy* e = h.Get();
        // An earlier hit in this loop may have ended this enemy, so its state is checked again
        // right before the damage.
        if (!e || e->IsDead() || e->gameObject()->destroyed()) continue;
        e->LossHeartEnemy(damage);
        // The dead were skipped above, so this counts only deaths from this blast.
        if (e->IsDead()) ++kills;
    }
    return kills;
}

LayerMask EnemyMask() {
    return Layers::Bit(kEnemyLayer);
}

}  // namespace tf::items
