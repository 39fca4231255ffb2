// The timed upgrade: its refusals, its percentage label and its completion; and the sale.
#include "firecracker_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

using FireCrackerBaseUpgrade = FireCrackerTest;

// Follows the money and state of a firecracker as it is upgraded and sold. An upgrade takes its
// cost at once, counts up over 2 s and then switches the level, prices, picture and range
// together; a sale pays back by the level reached. The refusal cases force one blocking state each
// and expect nothing to change.
struct Refusal {
    const char* what;
    int money;
    int level;
    bool hellfire;
    bool upgrading;
};

class FireCrackerBaseUpgradeRefusal : public FireCrackerTest,
                                      public ::testing::WithParamInterface<Refusal> {};

TEST_P(FireCrackerBaseUpgradeRefusal, LeavesEverythingAsItWas) {
    const Refusal& r = GetParam();
    FireCrackerNormal& fc = Place({}, r.money);
    // The state is written straight into the fields, so no real upgrade or burn has to run first.
    fc.levelIndex = r.level;
    fc.isHellFiring = r.hellfire;
    fc.isUpleveling = r.upgrading;
    fc.UpLevel();
    EXPECT_EQ(level_->GetMoney(), r.money) << r.what;
    EXPECT_EQ(fc.isUpleveling, r.upgrading) << r.what;
    EXPECT_EQ(fc.levelIndex, r.level) << r.what;
}

// The first cost is 50, so 49 just misses it. The other rows have 10000, which rules out money as
// the reason for the refusal.
INSTANTIATE_TEST_SUITE_P(FireCrackerBaseUpgrade, FireCrackerBaseUpgradeRefusal,
                         ::testing::Values(Refusal{"one short of the cost", 49, 0, false, false},
                                           Refusal{"at level 4", 10000, 4, false, false},
                                           Refusal{"while the hellfire burns", 10000, 1, true, false},
                                           Refusal{"while an upgrade runs", 10000, 2, false, true}));

TEST_F(FireCrackerBaseUpgrade, CountsToAHundredPercentThenRaisesTheLevel) {
    FireCrackerNormal& fc = Place({}, 50);
    fc.UpLevel();
    EXPECT_EQ(level_->GetMoney(), 0) << "exactly the cost is enough";
    EXPECT_TRUE(fc.isUpleveling);
    // The label starts at 1% in the same call, before any frame runs, so 50 steps later it reads
    // 51%.
    EXPECT_EQ(fc.textPhanTramUpLevel->text, "1%");
    StepSeconds(1.0);  // 50 steps of 0.02 s
    EXPECT_EQ(fc.textPhanTramUpLevel->text, "51%");
    EXPECT_EQ(fc.levelIndex, 0);
    ASSERT_TRUE(RunUntil([&] { return !fc.isUpleveling; }, 1.1));
    EXPECT_EQ(fc.levelIndex, 1);
    EXPECT_EQ(fc.textPhanTramUpLevel->text, "");
    // Level 1 has its own sale price and next cost, replaced when the upgrade completes.
    EXPECT_EQ(fc.priceSell, 70);
    EXPECT_EQ(fc.moneyUpLevel, 90);
    EXPECT_TRUE(fc.fireCreackerObject[1]->activeSelf());
    EXPECT_FALSE(fc.fireCreackerObject[0]->activeSelf());
    EXPECT_NEAR(fc.sphereFire->localScale().x, 2.0f, 1e-5f);
}

TEST_F(FireCrackerBaseUpgrade, NoTargetWhileUpgrading) {
    FireCrackerNormal& fc = Place();
    Enemy& e = EnemyAt({0, 1});
    Step(2);
    ASSERT_TRUE(fc.targetToFire);
    fc.UpLevel();
    Step(10);
    EXPECT_FALSE(fc.targetToFire);
    // Full health shows that no shot landed, either before the upgrade or during it.
    EXPECT_FLOAT_EQ(e.heart, 1000);
}

struct SaleCase {
    int level;
    int refund;
};

class FireCrackerBaseSale : public FireCrackerTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(FireCrackerBaseSale, RefundsTheLevelAndDisappears) {
    // Starting with no money makes the final balance equal to the refund.
    FireCrackerNormal& fc = Place({}, 0);
    fc.levelIndex = GetParam().level;
    fc.Sell();
    EXPECT_EQ(level_->GetMoney(), GetParam().refund);
    EXPECT_FALSE(fc.gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FireCrackerBaseSale, FireCrackerBaseSale,
                         ::testing::Values(SaleCase{0, 25}, SaleCase{3, 290}, SaleCase{4, 430}));

TEST_F(FireCrackerBaseUpgrade, SaleDuringAnUpgradeRefundsTheLevelLeft) {
    FireCrackerNormal& fc = Place({}, 50);
    fc.UpLevel();
    fc.Sell();
    // The 50 paid for the unfinished upgrade is not returned; 25 is the refund for level 0.
    EXPECT_EQ(level_->GetMoney(), 25);
    // Longer than the 2 s an upgrade needs, so one still running would have raised the level.
    StepSeconds(3);
    EXPECT_EQ(fc.levelIndex, 0) << "the upgrade ends with the object";
}

TEST_F(FireCrackerBaseUpgrade, LastSaleOnMapOneTellsTheTutorial) {
    int told = 0;
    FireCrackerSeams::Current().addFireCrackerNotFix = [&] { ++told; };
    FireCrackerNormal& a = Place({0, 0});
    FireCrackerNormal& b = Place({1, 0});
    EXPECT_EQ(ParentFireCreacker::numberFireCrackerCurrent, 2);
    a.Sell();
    // One firecracker is still standing, so the callback has to wait until the count reaches 0.
    EXPECT_EQ(told, 0);
    b.Sell();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(ParentFireCreacker::numberFireCrackerCurrent, 0);
}

}  // namespace
}  // namespace tf::firecracker_testing
