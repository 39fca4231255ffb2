// The number rules of one enemy: step sizes, health scaling, burn damage and the aim point.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "enemies/enemy_rules.h"

namespace tf {
namespace {

struct StepCase {
    float speed, timeScale, factor;
    int step, frozenBack;
};

TEST(EnemyRules, StepSizeAndFrozenSetBack) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const StepCase cases[] = {
        {6, 1, 1.268f, 3, 3},                   // 6 x 1.268 / 2.3 = 3.31
        {6, 2, 1.268f, 6, 6},                   // fast-forward doubles the step
        {8, 1, 1.268f, 4, 4},                   // the air monster
        {1, 1, 1.268f, 1, 0},                   // a whole part of 0 still steps 1
        {0, 1, 1.268f, 1, 0},                   // a dead enemy creeps on its index
        {-5, 1, 1.268f, 1, 0},                  // a negative speed never steps backwards
        {6, 1, -1.268f, 1, 0},                  // nor does a negative device factor
        {1e30f, 1, 1, 1000000000, 1000000000},  // no overflow of the index
        {nan, 1, 1.268f, 1, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " x " << c.timeScale << " x " << c.factor);
        EXPECT_EQ(StepSize(c.speed, c.timeScale, c.factor), c.step);
        EXPECT_EQ(FrozenStepBack(c.speed, c.timeScale, c.factor), c.frozenBack);
    }
}

struct HealthCase {
    float base;
    int map, levelGcoin;
    float health;
};

TEST(EnemyRules, HealthScalesByMapAndDifficulty) {
    const HealthCase cases[] = {
        {1000, 1, 1, 1000},  {1000, 11, 1, 1000}, {1000, 12, 1, 1500}, {1000, 12, 2, 3000},
        {1000, 23, 3, 4500}, {1000, 24, 1, 2000}, {1000, 49, 3, 6000}, {1000, 50, 1, 1000},
        {1000, 50, 2, 2000}, {61.7f, 1, 1, 61},   {61.7f, 12, 1, 92},  {1000, 5, 4, 1000},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " on map " << c.map << ", difficulty " << c.levelGcoin);
        EXPECT_EQ(ScaledHealth(c.base, c.map, c.levelGcoin), c.health);
    }
}

TEST(EnemyRules, BurnDamageByLevelAndHellfire) {
    const float byLevel[] = {15, 15, 240, 450, 1050};
    for (int level = 0; level <= 4; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(BurnDamage(kBurnDamageBase, level, false), byLevel[level]);
        EXPECT_EQ(BurnDamage(kBurnDamageBase, level, true), 4 * byLevel[level]);
    }
    EXPECT_EQ(BurnDamage(kBurnDamageBase, -3, false), 15);  // outside 0..4: the nearest level
    EXPECT_EQ(BurnDamage(kBurnDamageBase, 99, false), 1050);
}

TEST(EnemyRules, AimIndexIsHalfwayToTheEndAndOnTheRoad) {
    EXPECT_EQ(AimIndex(0, 100), 50);
    EXPECT_EQ(AimIndex(98, 100), 99);
    EXPECT_EQ(AimIndex(99, 100), 99);
    EXPECT_EQ(AimIndex(150, 100), 99);
    EXPECT_EQ(AimIndex(-300, 100), 0);
    EXPECT_EQ(AimIndex(0, 0), 0);
}

}  // namespace
}  // namespace tf
