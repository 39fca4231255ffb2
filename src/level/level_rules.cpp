/*
 * Pure calculations on the arguments passed in; nothing is stored or read from settings.
 */
#include "level/level_rules.h"

#include <algorithm>
#include <cstdint>

#include "level/game_data.h"
#include "progress/saturating_int.h"

namespace tf {

// Base 1000 with xGcoin 2 and levelGcoin 3 gives 6000, which is paid as 4000. The cut applies to
// the whole product, so 3999 stays 3999 while 4000 becomes 2666.
int StartMoney(int mapIndex, const std::vector<int>& setMoney, int xGcoin, int levelGcoin) {
    constexpr int kUncoveredMapMoney = 120;
    constexpr int kCutFrom = 4000;
    const bool covered = mapIndex >= 0 && static_cast<size_t>(mapIndex) < setMoney.size();
    const int base = covered ? setMoney[static_cast<size_t>(mapIndex)] : kUncoveredMapMoney;
    const int factor = SaturatingMul(xGcoin, levelGcoin, "start money multiplier");
    const int product = SaturatingMul(base, factor, "start money");
    if (product < kCutFrom) return product;
    // Doubled in 64 bits, since a saturated product times 2 would overflow an int.
    return static_cast<int>(int64_t{2} * product / 3);
}

// With 30 hearts at the start the limits are 27, 21 and 15, and each must be exceeded: 28 gives 4
// stars, 27 gives 3, 15 gives 1.
int StarsForHearts(int hearts, int heartsAtStart) {
    const int64_t h = hearts, d = heartsAtStart;
    if (h >= d) return 5;
    if (h > d * 9 / 10) return 4;
    if (h > d * 7 / 10) return 3;
    if (h > d * 5 / 10) return 2;
    return 1;
}

std::optional<int> GcoinFontSize(int gcoin) {
    if (gcoin >= 100'000'000) return 10;
    if (gcoin >= 10'000'000) return 12;
    if (gcoin >= 1'000'000) return 14;
    if (gcoin >= 100'000) return 16;
    return std::nullopt;
}

// With the bonus map at 50, 10 templates give 10, while 60 or 0 give 49.
int LastRegularMap(int mapTemplates) {
    const int beforeBonus = GameData::GetMapBonusIndex() - 1;
    return mapTemplates > 0 ? std::min(mapTemplates, beforeBonus) : beforeBonus;
}

}  // namespace tf
