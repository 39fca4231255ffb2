// The wave controller's pool of land enemies: one row per enemy kind (row = kind - 1), made at
// level start from the kind's template, inactive, and handed out in order. An enemy taken from
// the pool is never returned to it.
#pragma once

#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace tf {

// Where pooled enemies wait, out of sight.
inline constexpr Vec3 kPoolPosition{100, 100, 0};

class EnemyPool {
  public:
    // sizes[i] copies of templates[i] at kPoolPosition under `parent`, unrotated, deactivated. A
    // missing template, or one without an Enemy, leaves its row empty (logged).
    void Fill(GameObject& parent, const std::vector<Handle<GameObject>>& templates,
              const std::vector<int>& sizes);

    // The next free enemy of `row`. When that row has none left, the following rows are tried in
    // order, logging "fix bug: " and the row number for each; `row` becomes the row the enemy
    // came from. nullptr when no row has one.
    GameObject* Take(int& row);

  private:
    int rows() const { return static_cast<int>(objEnemy.size()); }
    GameObject* TakeFrom(int row);

    std::vector<std::vector<Handle<GameObject>>> objEnemy;
    std::vector<int> countEnemy;  // next free slot of each row
};

}  // namespace tf
