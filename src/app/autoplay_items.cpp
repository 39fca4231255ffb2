/*
 * Picks at most one item or HUD weapon for the enemies in sight, keeping nothing between calls.
 * The densest crowd is found first and serves both as the measure for explosives and as their aim.
 * The checks then run in a fixed order and the first that holds wins, so HUD charges go before
 * stored items and guns come last.
 */
#include "app/autoplay_items.h"

#include <algorithm>

namespace tf::app {
namespace {

constexpr float kBlastRadius = 1.2f;  // about a bomb's and a salvo's reach
constexpr int kStrikeCrowd = 4;       // the free air strike: on four or more together
constexpr int kBombCrowd = 3;
constexpr int kItemBlastCrowd = 5;  // bought explosives wait for a bigger crowd
constexpr int kFreezeEnemies = 12;
constexpr int kDestroyAllEnemies = 18;
constexpr int kGunEnemies = 6;  // a gun goes down once a wave is that strong
constexpr int kMaxGuns = 3;

std::string ButtonOf(int item) {
    return "ItemButton" + std::to_string(item);
}

// Items count from 1 but `stored` from 0; a list too short for the item reads as none owned.
bool Has(const ItemSituation& s, int item) {
    const size_t k = static_cast<size_t>(item - 1);
    return s.barItems && k < s.stored.size() && s.stored[k] > 0;
}

std::optional<Vec3> SpotNear(const std::vector<Vec3>& spots, Vec3 crowd) {
    if (spots.empty()) return std::nullopt;
    return *std::min_element(spots.begin(), spots.end(),
                             [crowd](Vec3 a, Vec3 b) { return Distance2D(a, crowd) < Distance2D(b, crowd); });
}

}  // namespace

Crowd DensestCrowd(const std::vector<Vec3>& enemies, float radius) {
    Crowd best;
    for (const Vec3& c : enemies) {
        // Each enemy counts itself: with radius 1.2, enemies at x = 0, 1 and 2 count 2, 3 and 2,
        // so the middle one wins.
        const int n = static_cast<int>(std::count_if(
            enemies.begin(), enemies.end(), [&](const Vec3& e) { return Distance2D(c, e) <= radius; }));
        // On a tie the earlier enemy stays the centre.
        if (n > best.count) best = {c, n};
    }
    return best;
}

std::optional<ItemUse> ChooseItemUse(const ItemSituation& s) {
    const int alive = static_cast<int>(s.enemies.size());
    if (alive == 0) return std::nullopt;
    const Crowd crowd = DensestCrowd(s.enemies, kBlastRadius);
    if (s.hudStrikeReady && crowd.count >= kStrikeCrowd)
        return ItemUse{"airStrike", "Button_BuyFireCreacker8", crowd.centre};
    if (s.hudBombReady && crowd.count >= kBombCrowd)
        return ItemUse{"bomb", "Button_BuyFireCreacker7", crowd.centre};
    // Tested before the freeze, whose lower threshold would otherwise take every wave of 18 when
    // both are owned.
    if (Has(s, 5) && alive >= kDestroyAllEnemies) return ItemUse{"item5", ButtonOf(5), {}, true};
    if (Has(s, 3) && alive >= kFreezeEnemies) return ItemUse{"item3", ButtonOf(3), {}, true};
    if (crowd.count >= kItemBlastCrowd) {
        for (int item : {4, 2, 1})
            if (Has(s, item)) return ItemUse{"item" + std::to_string(item), ButtonOf(item), crowd.centre};
    }
    if (alive >= kGunEnemies && s.guns < kMaxGuns) {
        // Without a free spot no gun is chosen, even if owned.
        for (int item : {7, 8, 6})
            if (Has(s, item))
                if (const std::optional<Vec3> spot = SpotNear(s.freeSpots, crowd.centre))
                    return ItemUse{"item" + std::to_string(item), ButtonOf(item), *spot};
    }
    return std::nullopt;
}

}  // namespace tf::app
