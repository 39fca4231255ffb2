/*
 * Stateless arithmetic for enemies, in which StepSize and FrozenStepBack share one raw step so
 * that set-back and advance can cancel out, and WholePart bounds float results before they become
 * ints.
 */
#include "enemies/enemy_rules.h"

#include <algorithm>
#include <cmath>

#include "level/game_data.h"

namespace tf {
namespace {

constexpr int kTopUpgradeLevel = 4;

// Truncated towards zero and kept within a range an index can take; NaN gives 0.
int WholePart(float v) {
    // The negated comparison also catches NaN. Casting a float outside the int range is undefined,
    // hence the limits.
    if (!(std::fabs(v) < 1e9f)) return std::isnan(v) ? 0 : (v > 0 ? 1000000000 : -1000000000);
    return static_cast<int>(std::trunc(v));
}

int RawStep(float speedMove, float timeScale, float deviceFactor) {
    return WholePart(speedMove * timeScale * deviceFactor / kSpeedDivisor);
}

}  // namespace

int StepSize(float speedMove, float timeScale, float deviceFactor) {
    return std::max(1, RawStep(speedMove, timeScale, deviceFactor));
}

int FrozenStepBack(float speedMove, float timeScale, float deviceFactor) {
    return std::max(0, RawStep(speedMove, timeScale, deviceFactor));
}

float ScaledHealth(float heart, int mapIndex, int levelGcoin) {
    if (mapIndex != GameData::GetMapBonusIndex()) {
        if (mapIndex >= 24)
            heart *= 2;
        else if (mapIndex >= 12)
            heart = heart * 3 * 0.5f;
    }
    if (levelGcoin == 2 || levelGcoin == 3) heart *= static_cast<float>(levelGcoin);
    // Truncating last keeps the half through the difficulty factor: 25 on map 12 at levelGcoin 2
    // gives 37.5, then 75, not 74.
    return std::trunc(heart);
}

float BurnDamage(float base, int levelIndex, bool isHellFiring) {
    // Upgrade levels run 0..4; anything else reads as the nearest of them.
    const int level = std::clamp(levelIndex, 0, kTopUpgradeLevel);
    // Levels 0 to 4 give b = 1, 2, 4, 5, 7 and a = -1, 0, 8, 15, 35, so a base of 15 becomes 15,
    // 15, 240, 450 and 1050.
    const int b = WholePart(static_cast<float>(level) * 1.5f) + 1;
    const int a = b * b - 2 * b;
    const float damage = base * (a > 0 ? static_cast<float>(2 * a) : 1.0f);
    return isHellFiring ? damage * 4 : damage;
}

int AimIndex(int index, int count) {
    if (count <= 0) return 0;
    // The wide type keeps the sum from overflowing. Index 10 of 100 gives 55; index 100 gives 100,
    // clamped to 99.
    const long long halfway = (static_cast<long long>(index) + count) / 2;
    return static_cast<int>(std::clamp<long long>(halfway, 0, count - 1));
}

}  // namespace tf
