/*
 * Builds rows of inactive enemies ahead of play and hands them out through one forward-moving
 * cursor per row. Fill has to run before Take, which finds no rows until Fill has sized the
 * arrays.
 */
#include "enemies/enemy_pool.h"

#include "enemies/enemy.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace tf {

void EnemyPool::Fill(GameObject& parent, const std::vector<Handle<GameObject>>& templates,
                     const std::vector<int>& sizes) {
    World& world = *parent.world();
    // Each template gets a row, even one skipped below, so row numbers keep matching template
    // positions and both arrays accept the same index.
    objEnemy.assign(templates.size(), {});
    countEnemy.assign(templates.size(), 0);
    for (size_t i = 0; i < templates.size() && i < sizes.size(); ++i) {
        const GameObject* source = templates[i].Get();
        if (!source || !source->GetComponent<Enemy>()) {
            if (sizes[i] > 0)
                log::Error("enemy pool: enemy template " + std::to_string(i + 1) + " is " +
                           (source ? "not an enemy" : "missing") + "; its " + std::to_string(sizes[i]) +
                           " enemies cannot be made");
            continue;
        }
        objEnemy[i].reserve(static_cast<size_t>(sizes[i]));
        for (int n = 0; n < sizes[i]; ++n) {
            GameObject* copy = world.Instantiate(*source, kPoolPosition, &parent);
            copy->SetRotation(0);
            copy->SetActive(false);
            objEnemy[i].emplace_back(copy);
        }
    }
}

GameObject* EnemyPool::TakeFrom(int row) {
    auto& slots = objEnemy[static_cast<size_t>(row)];
    int& next = countEnemy[static_cast<size_t>(row)];
    // The cursor is a reference into countEnemy, so its advance outlasts the call; a slot whose
    // handle reads null is passed over for good.
    while (next < static_cast<int>(slots.size())) {
        GameObject* enemy = slots[static_cast<size_t>(next++)].Get();
        if (enemy) return enemy;
    }
    return nullptr;
}

GameObject* EnemyPool::Take(int& row) {
    if (row < 0 || row >= rows()) return nullptr;
    if (GameObject* enemy = TakeFrom(row)) return enemy;
    for (int other = row + 1; other < rows(); ++other) {
        log::Warning("fix bug: " + std::to_string(other));
        if (GameObject* enemy = TakeFrom(other)) {
            // Written only on success: a caller that keeps the variable starts its next search
            // here, not at the emptied row.
            row = other;
            return enemy;
        }
    }
    return nullptr;
}

}  // namespace tf
