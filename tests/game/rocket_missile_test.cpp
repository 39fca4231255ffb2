// The rocket firecracker's missile pool and the missiles' flight: the pool choice with the last
// missile re-aimed, one hit and the return to the pool, re-targeting near the last seen point,
// and the trail taken back after the return.
#include "firecracker_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

class RocketMissileTest : public FirecrackerTest {
  protected:
    // Enemies beyond the rocket's range (2.6) so that only the missiles sent by hand fly.
    RocketMissile& Missile(RocketFirecracker& rocket, size_t i) {
        return *rocket.cartridgeObject[i]->GetComponent<RocketMissile>();
    }
    RocketMissile& Send(RocketFirecracker& rocket, Enemy& target) {
        rocket.targetToFire = target.gameObject();
        rocket.Fire();
        return *rocket.cartridge->GetComponent<RocketMissile>();
    }
};

TEST_F(RocketMissileTest, LastMissileIsReaimedWhenTheOthersFly) {
    RocketFirecracker& rocket = PlaceRocket();
    Enemy& a = EnemyAt({0, 8});
    Enemy& b = EnemyAt({0, -8});
    const size_t last = rocket.cartridgeObject.size() - 1;
    for (size_t i = 0; i < last; ++i) EXPECT_EQ(&Send(rocket, a), &Missile(rocket, i));
    EXPECT_EQ(&Send(rocket, a), &Missile(rocket, last));
    Step();
    rocket.levelIndex = 2;
    RocketMissile& again = Send(rocket, b);
    EXPECT_EQ(&again, &Missile(rocket, last)) << "in flight, taken again";
    EXPECT_EQ(again.targetObject.Get(), b.gameObject());
    EXPECT_FLOAT_EQ(again.damage, rocket.damagePerLevel[2]);
}

TEST_F(RocketMissileTest, HitsOnceAndReturnsToThePool) {
    RocketFirecracker& rocket = PlaceRocket();
    Enemy& e = EnemyAt({0, 4});
    RocketMissile& m = Send(rocket, e);
    ASSERT_TRUE(RunUntil([&] { return !m.gameObject()->activeSelf(); }, 4));
    EXPECT_FLOAT_EQ(e.heart, 1000 - 100);
    EXPECT_TRUE(m.gameObject()->position().ApproxEquals(rocket.gameObject()->position()));
    StepSeconds(1);
    EXPECT_FLOAT_EQ(e.heart, 900);
    EXPECT_EQ(m.objChild->parent(), m.gameObject()) << "the trail is back after 0.3 s";
}

TEST_F(RocketMissileTest, RetargetsTheLiveEnemyNearestToWhereTheTargetWasSeen) {
    RocketFirecracker& rocket = PlaceRocket();
    Enemy& target = EnemyAt({0, 6});
    Enemy& near = EnemyAt({1, 6});
    EnemyAt({-1.5f, 6});
    Enemy& dead = EnemyAt({0.2f, 6});
    dead.LossHeartEnemy(5000);
    RocketMissile& m = Send(rocket, target);
    Step(5);
    target.LossHeartEnemy(5000);
    Step();
    EXPECT_EQ(m.targetObject.Get(), near.gameObject());
    EXPECT_TRUE(m.isSmoothTurn);
    ASSERT_TRUE(RunUntil([&] { return !m.gameObject()->activeSelf(); }, 8));
    EXPECT_FLOAT_EQ(near.heart, 900);
}

TEST_F(RocketMissileTest, TargetUndergroundWithNoneNearReturnsWithoutDamage) {
    RocketFirecracker& rocket = PlaceRocket();
    Enemy& target = EnemyAt({0, 6});
    RocketMissile& m = Send(rocket, target);
    Step(5);
    ASSERT_TRUE(target.dele_CheckTargetNull);
    target.dele_CheckTargetNull();  // what the enemy does entering a "Subway"
    target.gameObject()->SetLayer(0);
    Step();
    EXPECT_FALSE(m.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(target.heart, 1000);
    EXPECT_EQ(m.objChild->parent(), nullptr) << "the trail stays where it was for a moment";
}

}  // namespace
}  // namespace tf::firecracker_testing
