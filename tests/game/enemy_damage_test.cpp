// Damage, death and hit effects of one enemy, and its health as the map and difficulty set it.
#include <string>

#include "enemy_test_fixture.h"

namespace tf::enemy_testing {
namespace {

// Checks how one enemy loses health, dies and shows its hits, by calling its damage and effect
// methods directly and then stepping time for the delayed hiding. Each test builds its own level,
// because health is fixed when the enemy is created and one test needs several maps and
// difficulties.
class EnemyDamage : public EnemyTest {};

TEST_F(EnemyDamage, HealthIsScaledByMapAndDifficultyAtCreation) {
    struct Case {
        int map, levelGcoin;
        float heart;
    };
    // The template's 1000 health is multiplied by 3, 1 and 6 in these cases, while the speed stays
    // at 6 in all of them.
    for (const Case& c : {Case{12, 2, 3000}, Case{50, 1, 1000}, Case{30, 3, 6000}}) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", difficulty " << c.levelGcoin);
        ResetStatics();
        engine_.reset();
        // Set after the statics are reset and before the enemy is made, since the enemy takes its
        // health from the difficulty at creation.
        CurrentPlay::levelGcoin = c.levelGcoin;
        MakeLevel(c.map);
        Enemy& e = MakeEnemy();
        EXPECT_EQ(e.heart, c.heart);
        EXPECT_EQ(e.heartMax, c.heart);
        EXPECT_EQ(e.speedMoveDefault, 6);
    }
}

TEST_F(EnemyDamage, HealthBarShowsTheShareLeft) {
    MakeLevel();
    Enemy& e = MakeEnemy();
    GameObject* bar = e.heartObject.Get();
    bar->SetLocalScale({0.8f, 0.1f, 1});
    // The full width has to match the scale just given to the bar. With 750 of 1000 health left,
    // the bar shrinks to 0.8 x 0.75 = 0.6.
    e.scaleHeartDefaultX = 0.8f;
    EXPECT_FALSE(bar->activeSelf());
    e.LossHeartEnemy(250);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(e.heart, 750);
    EXPECT_FLOAT_EQ(bar->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(bar->localScale().y, 0.1f);
    EXPECT_EQ(bar->localScale().z, 0);
}

// The first killing hit sets the health to the kDeadHeart marker, and later hits must see that the
// enemy is already dead. Otherwise each would pay another 25.
TEST_F(EnemyDamage, TwoKillingHitsInOneFramePayTheRewardOnce) {
    GameController& level = MakeLevel();
    GameObject* holder = world().CreateObject("EnemyObjects");
    Enemy& e = MakeEnemy(TestEnemySpec(), holder, {1, 2, 0});
    Step();
    e.LossHeartEnemy(1000);
    EXPECT_EQ(e.heart, kDeadHeart);
    e.LossHeartEnemy(1000);
    e.LossHeartEnemy(3e7f);  // even a hit far beyond the dead marker
    EXPECT_EQ(level.money, 25);
    EXPECT_EQ(level.moneyTotal, 25);
    EXPECT_TRUE(e.IsDead());
    EXPECT_EQ(e.speedMove, 0);
    EXPECT_EQ(holder->childCount(), 0);  // no longer alive for the end of the wave
    EXPECT_EQ(e.gameObject()->layer(), kDeadEnemyLayer);
    GameObject* efx = e.efxWhenDie.Get();
    EXPECT_TRUE(efx->activeSelf());
    // Detached from the enemy, the effect can stay visible after the enemy itself is hidden.
    EXPECT_EQ(efx->parent(), nullptr);  // left where the enemy died
    EXPECT_TRUE(efx->position().ApproxEquals({1, 2, 0}));

    // The body is hidden about half a second after death, between 0.45 s and 0.55 s.
    StepSeconds(0.45);
    EXPECT_TRUE(e.gameObject()->activeSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(e.gameObject()->activeSelf());
    for (auto& child : e.gameObject()->children()) EXPECT_FALSE(child->activeSelf()) << child->name();
    e.LossHeartEnemy(1000);
    EXPECT_EQ(level.money, 25);
}

// Subtracting NaN would turn the health into NaN, and since comparisons such as "at most 0" are
// false for NaN, the enemy could not be killed afterwards. Both values are refused before they
// reach the health, and the log gives the value.
TEST_F(EnemyDamage, DamageThatIsNotANumberIsRefusedByName) {
    MakeLevel();
    Enemy& e = MakeEnemy();
    e.LossHeartEnemy(std::nanf(""));
    e.LossHeartEnemy(INFINITY);
    EXPECT_EQ(e.heart, 1000);
    EXPECT_FALSE(e.IsDead());
    EXPECT_NE(logText().find("damage nan is not a number"), std::string::npos) << logText();
    EXPECT_NE(logText().find("damage inf is not a number"), std::string::npos) << logText();
}

TEST_F(EnemyDamage, BulletHitsUseTheEffectsInTurnAndHideThemAfter45Seconds) {
    MakeLevel();
    Enemy& e = MakeEnemy();
    Step();
    const auto& straight = e.efxHitStraight;
    ASSERT_EQ(straight.size(), 3u);
    e.EffectWhenHit(0);
    e.EffectWhenHit(0);
    EXPECT_TRUE(straight[0]->activeSelf());
    EXPECT_TRUE(straight[1]->activeSelf());
    EXPECT_FALSE(straight[2]->activeSelf());
    EXPECT_LE(Distance2D(straight[0]->position(), e.gameObject()->position()), 0.15f);
    e.EffectWhenHit(0);
    e.EffectWhenHit(0);  // back at the first, which is still showing: nothing new
    // The index points at the next effect to use and runs 0, 1, 2, 0, 1 over the four hits. It
    // moves on even when the effect it reached was still showing.
    EXPECT_EQ(e.efxStraightIndex, 1);
    e.EffectWhenHit(1);
    EXPECT_TRUE(e.efxHitRocket->activeSelf());
    StepSeconds(44.9);
    EXPECT_TRUE(straight[0]->activeSelf());
    StepSeconds(0.2);
    for (const auto& efx : straight) EXPECT_FALSE(efx->activeSelf());
    EXPECT_FALSE(e.efxHitRocket->activeSelf());
}

TEST_F(EnemyDamage, AimPointIsHalfwayToTheRoadEnd) {
    MakeLevel();
    Enemy& e = MakeEnemy();
    e.pos_Lis = StraightRoad(101);
    e.index = 20;
    // The road's last index is 100, so from 20 there are 80 positions left; half of them, 40,
    // leads to 60.
    EXPECT_TRUE(Vec3(e.GetPointMoveCurrent()).ApproxEquals((*e.pos_Lis)[60]));
}

}  // namespace
}  // namespace tf::enemy_testing
