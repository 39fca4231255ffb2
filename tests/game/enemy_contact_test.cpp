// What an enemy does when it touches things, keyed on their names: going underground, burning,
// slowing, freezing, and the items that hit everything they touch.
#include <functional>
#include <string>

#include "enemy_test_fixture.h"

namespace tf::enemy_testing {
namespace {

// Checks what each named object does to an enemy that touches it. Most tests keep the enemy and
// the object far apart and call the trigger methods by hand, so the order of enter, stay and exit
// is exact and physics adds no contacts of its own. Stepping the world then runs the timers that a
// contact started: burn ticks, the slow check, the end of a freeze. The slowing and instant-kill
// tests that place both objects together let physics deliver the contact instead.
class EnemyContact : public EnemyTest {
  protected:
    EnemyContact() { MakeLevel(); }

    // An enemy at rest far from the contact objects, which are handed to it by hand.
    Enemy& Resting(const EnemySpec& layout = TestEnemySpec()) {
        Enemy& e = MakeEnemy(layout, nullptr, {40, 40, 0});
        Step();
        return e;
    }
    // The owner is the firecracker whose component supplies the damage or slow. Left null, the
    // contact falls back on the default amounts.
    GameObject* Far(const std::string& name, GameObject* owner = nullptr) {
        return MakeContact(name, {-40, -40, 0}, owner);
    }
};

TEST_F(EnemyContact, TableKeyedOnTheOtherObjectsName) {
    struct Row {
        std::string name;
        std::function<bool(const Enemy&)> reacted;
    };
    // "Dan Slow" has no owner here, so it stores the default slow of 0.86. "Big item7Gun 2" shows
    // that item7Gun is matched anywhere in the name, while the other names have to match whole.
    const Row rows[] = {
        {"Subway", [](const Enemy& e) { return e.gameObject()->layer() == kUndergroundLayer; }},
        {"Phun Lua1", [](const Enemy& e) { return e.efxHitBurnFire->activeSelf(); }},
        {"Dan Slow", [](const Enemy& e) { return e.damageSlowCurrent == 0.86f; }},
        {"SlowAll", [](const Enemy& e) { return e.isSlowAll; }},
        {"DesAllEnemy", [](const Enemy& e) { return e.IsDead(); }},
        {"item7Gun", [](const Enemy& e) { return e.IsDead(); }},
        {"Big item7Gun 2", [](const Enemy& e) { return e.IsDead(); }},
    };
    // Near misses: wrong case, an extra digit, a missing digit and a trailing space must all leave
    // the enemy untouched.
    const char* strangers[] = {"subway", "Subway2", "Dan slow", "Phun Lua", "SlowAll ", "item7gun", "Enemy"};
    auto untouched = [](const Enemy& e) {
        return e.gameObject()->layer() == kEnemyLayer && !e.efxHitBurnFire->activeSelf() &&
               e.damageSlowCurrent == 0 && !e.isSlowAll && !e.IsDead() && e.heart == 1000;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new enemy for each row, so a reaction to one name can't be mistaken for a reaction to
        // the next.
        Enemy& e = Resting();
        e.OnTriggerEnter2D(ColliderOf(Far(row.name)));
        EXPECT_TRUE(row.reacted(e));
    }
    for (const char* name : strangers) {
        SCOPED_TRACE(name);
        Enemy& e = Resting();
        e.OnTriggerEnter2D(ColliderOf(Far(name)));
        EXPECT_TRUE(untouched(e));
    }
}

// Entering calls the callback and clears it, so a second entry without an exit between them must
// cope with an empty callback. Tag and layer both change on entry, and both have to come back on
// exit.
TEST_F(EnemyContact, SubwayDropsTheAimingFirecrackerOnceAndHidesTheEnemyUntilItLeaves) {
    Enemy& e = Resting();
    int dropped = 0;
    e.dele_CheckTargetNull = [&dropped] { ++dropped; };
    GameObject* subway = Far("Subway");
    e.OnTriggerEnter2D(ColliderOf(subway));
    EXPECT_EQ(dropped, 1);
    EXPECT_FALSE(e.dele_CheckTargetNull);
    EXPECT_EQ(e.gameObject()->tag(), "Untagged");
    EXPECT_EQ(e.gameObject()->layer(), 0);
    e.OnTriggerEnter2D(ColliderOf(subway));
    EXPECT_EQ(dropped, 1);
    e.OnTriggerExit2D(ColliderOf(subway));
    EXPECT_EQ(e.gameObject()->tag(), "Enemy");
    EXPECT_EQ(e.gameObject()->layer(), kEnemyLayer);
}

TEST_F(EnemyContact, BurnTicksAfter08SecondsThenEveryHalfSecondForTheBurnTime) {
    GameObject* tower = world().CreateObject("burnFirecracker");
    auto* burn = tower->AddComponent<BurnOwner>();
    burn->levelIndex = 2;  // 240 a tick
    EnemySpec tough = TestEnemySpec("ToughEnemy");
    // Five ticks of 240 take 1200, which would kill an enemy with the usual 1000 health before the
    // burn ended.
    tough.heart = 5000;
    Enemy& e = Resting(tough);
    e.OnTriggerEnter2D(ColliderOf(Far("Phun Lua1", tower)));
    EXPECT_EQ(e.damageBurnFire, 240);
    StepSeconds(0.75);
    EXPECT_EQ(e.heart, 5000);
    StepSeconds(0.1);
    EXPECT_EQ(e.heart, 4760);
    StepSeconds(2.2);  // ticks at 0.8, 1.3, 1.8, 2.3, 2.8; the burn ends at 3 s
    EXPECT_EQ(e.heart, 5000 - 5 * 240);
    EXPECT_FALSE(e.efxHitBurnFire->activeSelf());
    // A burn that failed to stop would tick again at 3.3 s, inside this wait.
    StepSeconds(2);
    EXPECT_EQ(e.heart, 5000 - 5 * 240);
}

// The second flame at 2.5 s replaces the running burn instead of adding to it. The first burn's
// tick due at 2.8 s must not land, and its end at 3 s must not switch off the effect. The new burn
// first ticks at 2.5 + 0.8 = 3.3 s, between the two health checks at 3.2 s and 3.4 s.
TEST_F(EnemyContact, ANewFlameRestartsTheBurnAndItsEffect) {
    GameObject* tower = world().CreateObject("burnFirecracker");
    auto* burn = tower->AddComponent<BurnOwner>();
    burn->isHellFiring = true;  // level 0 in hellfire: 60 a tick
    Enemy& e = Resting();
    GameObject* flame = Far("Phun Lua1", tower);
    e.OnTriggerEnter2D(ColliderOf(flame));
    StepSeconds(2.5);  // ticks at 0.8, 1.3, 1.8, 2.3
    e.OnTriggerEnter2D(ColliderOf(flame));
    StepSeconds(0.7);  // the old burn would end at 3 s; the new one has not ticked yet
    EXPECT_EQ(e.heart, 1000 - 4 * 60);
    EXPECT_TRUE(e.efxHitBurnFire->activeSelf());
    StepSeconds(0.2);
    EXPECT_EQ(e.heart, 1000 - 5 * 60);
}

TEST_F(EnemyContact, FlameWithoutItsFirecrackerBurnsTheBaseDamage) {
    Enemy& e = Resting();
    e.OnTriggerEnter2D(ColliderOf(Far("Phun Lua1")));
    EXPECT_EQ(e.damageBurnFire, kBurnDamageBase);
}

TEST_F(EnemyContact, SlowingShotSlowsWhileTouchingAndEndsAtTheNextCheckAfterLeaving) {
    world().layers().SetName(9, kSlowLayerName);
    GameObject* tower = world().CreateObject("slowFirecracker");
    tower->AddComponent<SlowOwner>()->damageSlow = 1.2f;
    Enemy& e = MakeEnemy(TestEnemySpec(), nullptr, {0, 0, 0});
    GameObject* shot = MakeContact("Dan Slow", {0, 0, 0}, tower);
    // The shot goes on the layer that was given kSlowLayerName above; the two settings have to
    // agree.
    shot->SetLayer(9);
    Step(3);
    EXPECT_FLOAT_EQ(e.speedMove, 4.8f);
    EXPECT_TRUE(e.efxHitSlow->activeSelf());
    StepSeconds(2);  // checks every 0.5 s find the shot still there
    EXPECT_FLOAT_EQ(e.speedMove, 4.8f);
    // Deactivating the shot doesn't restore the speed at once: 6 - 1.2 = 4.8 holds until the next
    // half-second check finds the shot gone.
    shot->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(e.speedMove, 4.8f);
    StepSeconds(0.5);
    EXPECT_EQ(e.speedMove, 6);
    EXPECT_FALSE(e.efxHitSlow->activeSelf());
}

TEST_F(EnemyContact, HellfireDoublesTheSlowAndASecondShotKeepsTheSpeed) {
    GameObject* tower = world().CreateObject("slowFirecracker");
    auto* slow = tower->AddComponent<SlowOwner>();
    slow->damageSlow = 1;
    Enemy& e = Resting();
    GameObject* shot = Far("Dan Slow", tower);
    e.OnTriggerEnter2D(ColliderOf(shot));
    // The speed is read only after a stay has followed the enter, here and in the other tests that
    // call the triggers by hand.
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_EQ(e.speedMove, 5);
    slow->damageSlow = 2;  // the firecracker's hellfire
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_EQ(e.speedMove, 4);
    EXPECT_TRUE(e.isSpeedHellfire);
    // Stay arrives repeatedly while the objects touch, so the extra slow may be taken once only;
    // taking it again would give 3.
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_EQ(e.speedMove, 4);
    slow->damageSlow = 1;
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_EQ(e.speedMove, 5);
    EXPECT_FALSE(e.isSpeedHellfire);

    // A second firecracker's shot neither adds to the slow in force nor replaces it: adding would
    // give 3.5 and replacing 4.5, but the speed stays at 5.
    GameObject* other = world().CreateObject("otherSlowFirecracker");
    other->AddComponent<SlowOwner>()->damageSlow = 1.5f;
    GameObject* second = Far("Dan Slow", other);
    e.OnTriggerEnter2D(ColliderOf(second));
    e.OnTriggerStay2D(ColliderOf(second));
    EXPECT_EQ(e.speedMove, 5);
}

TEST_F(EnemyContact, ShotWithoutItsFirecrackerSlowsByTheDefault) {
    Enemy& e = Resting();
    GameObject* shot = Far("Dan Slow");
    e.OnTriggerEnter2D(ColliderOf(shot));
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_FLOAT_EQ(e.speedMove, 6 - 0.86f);
}

// The name drops the decimal point: the freeze lasts 8.6 s, so it still holds at 8.5 s and is over
// at 8.7 s.
TEST_F(EnemyContact, FreezeLasts86Seconds) {
    Enemy& e = Resting();
    e.OnTriggerEnter2D(ColliderOf(Far("SlowAll")));
    EXPECT_TRUE(e.efxHitSlow->activeSelf());
    StepSeconds(8.5);
    EXPECT_TRUE(e.isSlowAll);
    StepSeconds(0.2);
    EXPECT_FALSE(e.isSlowAll);
    EXPECT_FALSE(e.efxHitSlow->activeSelf());
}

// Death sets the speed to 0, and three later events could raise it again: the slow check finding
// no shot, the freeze ending, and another stay from the shot.
TEST_F(EnemyContact, ADeadEnemyIsNotBroughtBackToSpeedBySlowsEnding) {
    Enemy& e = Resting();
    GameObject* shot = Far("Dan Slow");
    e.OnTriggerEnter2D(ColliderOf(shot));
    e.OnTriggerStay2D(ColliderOf(shot));
    e.OnTriggerEnter2D(ColliderOf(Far("SlowAll")));
    e.LossHeartEnemy(5000);
    StepSeconds(0.6);  // the slow check runs (just before the dead enemy is hidden)
    // Called by hand because the freeze would run for 8.6 s, long after the dead enemy has been
    // hidden.
    e.SetOffIsSlowAll();
    EXPECT_EQ(e.speedMove, 0);
    e.OnTriggerStay2D(ColliderOf(shot));
    EXPECT_EQ(e.speedMove, 0);
}

TEST_F(EnemyContact, ContactsArriveThroughPhysics) {
    Enemy& e = MakeEnemy(TestEnemySpec(), nullptr, {2, 2, 0});
    MakeContact("DesAllEnemy", {2.3f, 2, 0});
    Step(2);
    EXPECT_TRUE(e.IsDead());
    // The kill by contact also pays the enemy's reward of 25.
    EXPECT_EQ(GameController::instance->money, 25);
}

}  // namespace
}  // namespace tf::enemy_testing
