// The hellfire: the charge starting at level 1, its duration, the damage factor while it burns,
// and the damage after any order of upgrade, figure update and hellfire.
#include "firecracker_test_fixture.h"
#include "firecrackers/level_figures.h"

namespace tf::firecracker_testing {
namespace {

// Follows the charge from an upgrade to level 1 through HellFire() to the end of the burn, by
// running the engine's frames rather than setting fields. Charged() gives the common start, and
// the later tests then change the order of upgrade, RefreshFigures and hellfire.
class FirecrackerBaseHellfire : public FirecrackerTest {
  protected:
    // A minigun at level 1 with its first charge complete.
    MinigunFirecracker& Charged() {
        MinigunFirecracker& fc = Place();
        fc.UpLevel();
        EXPECT_TRUE(RunUntil([&] { return fc.levelIndex == 1; }, 2.2));
        // A charge is 100 steps of about 0.1 s, so 10 s plus a little slack. EXPECT is used
        // because ASSERT returns without a value, which a function returning a reference cannot
        // do.
        EXPECT_TRUE(RunUntil([&] { return fc.hellFire >= 100; }, 10.2));
        return fc;
    }
};

TEST_F(FirecrackerBaseHellfire, LevelZeroNeverCharges) {
    MinigunFirecracker& fc = Place();
    // Longer than the 10 s a full charge takes at level 1, so a charge that ran at level 0 would
    // show.
    StepSeconds(15);
    EXPECT_EQ(fc.hellFire, 0);
    fc.HellFire();
    EXPECT_FALSE(fc.isHellFiring);
}

TEST_F(FirecrackerBaseHellfire, ChargeTakesAHundredStepsAndTheMarkerOneMore) {
    MinigunFirecracker& fc = Place();
    fc.UpLevel();
    ASSERT_TRUE(RunUntil([&] { return fc.levelIndex == 1; }, 2.2));
    StepSeconds(5.0);
    EXPECT_NEAR(fc.hellFire, 50, 1);
    EXPECT_TRUE(RunUntil([&] { return fc.hellFire == 100; }, 5.1));
    // The charge has just reached 100 and the marker is still off; it comes with the following
    // step, about 0.1 s later.
    EXPECT_FALSE(fc.objHellfire->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return fc.objHellfire->activeSelf(); }, 0.15));
}

TEST_F(FirecrackerBaseHellfire, DoublesDamageForTwentyHalfSteps) {
    MinigunFirecracker& fc = Charged();
    // Read before the burn, since the hellfire changes damagePerLevel itself.
    const float normal = fc.damagePerLevel[1];
    fc.HellFire();
    // A second doubling would leave four times the normal damage.
    fc.HellFire();  // a second press changes nothing
    EXPECT_TRUE(fc.isHellFiring);
    EXPECT_FLOAT_EQ(fc.damagePerLevel[1], 2 * normal);
    EXPECT_TRUE(fc.objectPictureHellFire->activeSelf());
    StepSeconds(7.5);
    EXPECT_TRUE(fc.isHellFiring);
    // Together with the wait above this puts the end of the burn between 7.5 and 7.7 s.
    StepSeconds(0.2);
    EXPECT_FALSE(fc.isHellFiring);
    EXPECT_FLOAT_EQ(fc.damagePerLevel[1], normal);
    EXPECT_FALSE(fc.objectPictureHellFire->activeSelf());
    StepSeconds(1.0);
    // At most about 1.2 s have passed since the burn ended; a charge left at 100 would fail here.
    EXPECT_LE(fc.hellFire, 11) << "a new charge from 0";
}

TEST_F(FirecrackerBaseHellfire, BurningHellfireBlocksTheUpgrade) {
    MinigunFirecracker& fc = Charged();
    fc.HellFire();
    // Read after Charged(), whose own upgrade has already been paid for.
    const int money = level_->GetMoney();
    fc.UpLevel();
    EXPECT_FALSE(fc.isUpgrading);
    EXPECT_EQ(level_->GetMoney(), money);
}

// Whatever happens while the hellfire burns, its end leaves the level's own figures.
enum class During { upgradeCompletes, figuresUpdated, nothing };

class FirecrackerBaseHellfireOrder : public FirecrackerBaseHellfire,
                                     public ::testing::WithParamInterface<During> {};

TEST_P(FirecrackerBaseHellfireOrder, DamageEndsOnTheLevelFigure) {
    MinigunFirecracker& fc = Charged();
    // Has to come before HellFire(), because a burning hellfire refuses a new upgrade. The other
    // way round, a running upgrade does not stop the hellfire.
    if (GetParam() == During::upgradeCompletes) fc.UpLevel();  // started before the hellfire
    fc.HellFire();
    ASSERT_TRUE(fc.isHellFiring);
    if (GetParam() == During::upgradeCompletes) {
        ASSERT_TRUE(RunUntil([&] { return fc.levelIndex == 2; }, 2.2));
        EXPECT_FLOAT_EQ(fc.damagePerLevel[2], 2 * LevelFiguresFC(1).damagePerLevel[2])
            << "the hellfire goes on at the new level";
    }
    if (GetParam() == During::figuresUpdated) {
        GameData::AddLevelFC(1);
        fc.RefreshFigures();
        // The expected figure is looked up after AddLevelFC, so it already includes the permanent
        // upgrade.
        EXPECT_FLOAT_EQ(fc.damagePerLevel[1], 2 * LevelFiguresFC(1).damagePerLevel[1]);
    }
    ASSERT_TRUE(RunUntil([&] { return !fc.isHellFiring; }, 8));
    const LevelFigures expected = LevelFiguresFC(1).damagePerLevel;
    // Compares every level, not just the current one: a doubling left behind on level 1 after the
    // move to level 2 would show here.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(fc.damagePerLevel[i], expected[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(FirecrackerBaseHellfire, FirecrackerBaseHellfireOrder,
                         ::testing::Values(During::upgradeCompletes, During::figuresUpdated,
                                           During::nothing));

}  // namespace
}  // namespace tf::firecracker_testing
