// One enemy's walk along its road: the two-frame cycle and its step size, the waits before it
// moves, turning, the near-base alarm, freezing, the road's end, and slows that could once make
// it walk backwards.
#include <algorithm>
#include <vector>

#include "enemy_test_fixture.h"

namespace tf::enemy_testing {
namespace {

class EnemyMovement : public EnemyTest {
  protected:
    EnemyMovement() { MakeLevel(); }

    // Steps until the enemy has made its first step (at most `limit` frames).
    void StepUntilMoving(const Enemy& e, int limit = 600) {
        for (int i = 0; i < limit && !e.isMoving; ++i) Step();
        ASSERT_TRUE(e.isMoving);
    }
};

TEST_F(EnemyMovement, AdvancesThreePositionsEveryTwoFramesAndSixAtFastForward) {
    for (float timeScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(timeScale);
        world().time().SetTimeScale(timeScale);
        Enemy& e = WalkingEnemy(5000);
        StepUntilMoving(e);
        const int start = e.index;
        Step(20);  // ten cycles
        EXPECT_EQ(e.index - start, timeScale == 1 ? 30 : 60);
        EXPECT_TRUE(e.gameObject()->position().ApproxEquals((*e.pos_Lis)[static_cast<size_t>(e.index)]));
    }
}

TEST_F(EnemyMovement, DeviceFactorScalesTheStep) {
    Enemy& e = WalkingEnemy(5000, 68 * 0.033f);  // a 30 Hz device: 6 x 2.244 / 2.3 = 5.85
    StepUntilMoving(e);
    const int start = e.index;
    Step(20);
    EXPECT_EQ(e.index - start, 50);
}

TEST_F(EnemyMovement, WaitsItsOwnTimeThenTheStartDelayThenBoatsLonger) {
    EnemySpec boat = TestEnemySpec("TestBoat");
    boat.isBoat = true;
    boat.timeWaitBoat = 0.5f;
    Enemy& e = MakeEnemy(boat);
    e.pos_Lis = StraightRoad(100);
    e.rotateZ_lis = Headings(100);
    e.Move(1, EnemyMoveController::kDefaultDeviceFactor);
    StepSeconds(3.1);  // 0.5 + 1 + 1.68 = 3.18
    EXPECT_FALSE(e.isMoving);
    StepSeconds(0.2);
    EXPECT_TRUE(e.isMoving);
}

TEST_F(EnemyMovement, NothingMovesWhilePaused) {
    Enemy& e = WalkingEnemy(5000);
    StepUntilMoving(e);
    world().time().SetTimeScale(0);
    const int held = e.index;
    Step(120);
    EXPECT_EQ(e.index, held);
}

TEST_F(EnemyMovement, TurnsTowardsTheRoadHeading) {
    Enemy& e = WalkingEnemy(5000);  // headings 45 degrees: the enemy faces -45
    StepUntilMoving(e);
    const float first = DeltaAngle(e.gameObject()->rotation(), -45);
    Step(120);
    const float later = DeltaAngle(e.gameObject()->rotation(), -45);
    EXPECT_LT(std::fabs(later), std::fabs(first));
    EXPECT_LT(std::fabs(later), 1.0f);
}

TEST_F(EnemyMovement, RaisesTheNearBaseAlarmOncePastItsIndex) {
    Enemy& e = WalkingEnemy(5000);
    e.alarmIndex = 30;
    GameObject* alarm = GameController::instance->objectAlarm.Get();
    StepUntilMoving(e);
    while (e.index <= 30) {
        EXPECT_FALSE(alarm->activeSelf()) << "at index " << e.index;
        Step();
    }
    EXPECT_TRUE(alarm->activeSelf());
    StepSeconds(2);  // the sign goes off after 1.86 s and is not raised again
    EXPECT_FALSE(alarm->activeSelf());
}

TEST_F(EnemyMovement, FrozenEnemyHoldsItsPlaceAndResumesFromIt) {
    Enemy& e = WalkingEnemy(5000);
    StepUntilMoving(e);
    Step(10);
    MakeContact("SlowAll", e.gameObject()->position(), nullptr, 0.5f);
    Step(2);
    ASSERT_TRUE(e.isSlowAll);
    const int held = e.index;
    const Vec3 where = e.gameObject()->position();
    const float facing = e.gameObject()->rotation();
    StepSeconds(8);
    EXPECT_EQ(e.index, held);
    EXPECT_EQ(e.gameObject()->position(), where);
    EXPECT_EQ(e.gameObject()->rotation(), facing);
    StepSeconds(1);  // the freeze ends 8.6 s after it began
    EXPECT_FALSE(e.isSlowAll);
    EXPECT_GT(e.index, held);
    EXPECT_EQ(e.speedMove, e.speedMoveDefault);
}

TEST_F(EnemyMovement, RoadEndCostsAHeartOnlyWhenAlive) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed on the way" : "alive");
        GameController& level = *GameController::instance;
        const int hearts = level.hearts;
        GameObject* holder = world().CreateObject("holder");
        Enemy& e = MakeEnemy(TestEnemySpec(), holder);
        e.pos_Lis = StraightRoad(10);
        e.rotateZ_lis = Headings(10);
        e.Move(0, EnemyMoveController::kDefaultDeviceFactor);
        Handle<GameObject> obj(e.gameObject());
        StepUntilMoving(e);
        if (killed) e.LossHeartEnemy(5000);
        Step(25);  // a dead enemy creeps one position a cycle: still under 0.5 s
        EXPECT_FALSE(obj);
        EXPECT_EQ(holder->childCount(), 0);
        EXPECT_EQ(level.hearts, killed ? hearts : hearts - 1);
    }
}

TEST_F(EnemyMovement, SlowsAndHellfireNeverMakeItWalkBackwards) {
    world().layers().SetName(9, kSlowLayerName);
    GameObject* tower = world().CreateObject("slowFirecracker");
    auto* slow = tower->AddComponent<SlowOwner>();
    slow->damageSlow = 5;
    MakeContact("Dan Slow", {0, 0, 0}, tower, 20)->SetLayer(9);  // covers the whole road
    const int count = 4000;
    Enemy& e = WalkingEnemy(count);
    StepUntilMoving(e);
    Step(10);
    EXPECT_FLOAT_EQ(e.speedMove, 1);  // 6 - 5
    slow->damageSlow = 10;            // the shot's hellfire doubles it: 1 - 5 would walk backwards
    std::vector<int> seen;
    for (int f = 0; f < 400; ++f) {
        Step();
        seen.push_back(e.index);
    }
    EXPECT_TRUE(e.isSpeedHellfire);
    EXPECT_FLOAT_EQ(e.speedMove, 6 * kSlowestSpeedShare);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0);
    EXPECT_LT(seen.back(), count);
    EXPECT_GT(seen.back(), seen.front());  // still creeping on
    slow->damageSlow = 5;                  // hellfire over: the hellfire share is given back
    StepSeconds(1);
    EXPECT_FALSE(e.isSpeedHellfire);
    EXPECT_FLOAT_EQ(e.speedMove, 1);
}

TEST_F(EnemyMovement, AFreezeThatMeetsASlowNeverSetsTheIndexBack) {
    Enemy& e = WalkingEnemy(5000);
    StepUntilMoving(e);
    Step(10);
    e.isSlowAll = true;
    std::vector<int> seen;
    for (int f = 0; f < 60; ++f) {
        // Changed every cycle, so that the set-back (at 6: 3) and the advance (at 1.5: 1) disagree.
        e.speedMove = (f / 2 % 2) ? 6.0f : 1.5f;
        Step();
        seen.push_back(e.index);
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

}  // namespace
}  // namespace tf::enemy_testing
