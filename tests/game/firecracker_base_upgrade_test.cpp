// The timed upgrade: its refusals, its percentage label and its completion; and the sale.
#include "firecracker_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

using FirecrackerBaseUpgrade = FirecrackerTest;

// The state a firecracker is put in before UpLevel() is pressed. The tests built on it cover the
// refusals, and the rest follow a paid upgrade through its timed steps to the new level, then
// sales at rest, during an upgrade and of the last firecracker.
struct Refusal {
    const char* what;
    int money;
    int level;
    bool hellfire;
    bool upgrading;
};

class FirecrackerBaseUpgradeRefusal : public FirecrackerTest,
                                      public ::testing::WithParamInterface<Refusal> {};

TEST_P(FirecrackerBaseUpgradeRefusal, LeavesEverythingAsItWas) {
    const Refusal& r = GetParam();
    MinigunFirecracker& fc = Place({}, r.money);
    // Set directly, without playing through earlier upgrades, so each row starts in just the state
    // it names.
    fc.levelIndex = r.level;
    fc.isHellFiring = r.hellfire;
    fc.isUpgrading = r.upgrading;
    fc.UpLevel();
    EXPECT_EQ(level_->GetMoney(), r.money) << r.what;
    EXPECT_EQ(fc.isUpgrading, r.upgrading) << r.what;
    EXPECT_EQ(fc.levelIndex, r.level) << r.what;
}

// One reason for refusal per row: the first level costs 50, so 49 fails on money alone, while
// 10000 rules money out in the others.
INSTANTIATE_TEST_SUITE_P(FirecrackerBaseUpgrade, FirecrackerBaseUpgradeRefusal,
                         ::testing::Values(Refusal{"one short of the cost", 49, 0, false, false},
                                           Refusal{"at level 4", 10000, 4, false, false},
                                           Refusal{"while the hellfire burns", 10000, 1, true, false},
                                           Refusal{"while an upgrade runs", 10000, 2, false, true}));

TEST_F(FirecrackerBaseUpgrade, CountsToAHundredPercentThenRaisesTheLevel) {
    MinigunFirecracker& fc = Place({}, 50);
    fc.UpLevel();
    EXPECT_EQ(level_->GetMoney(), 0) << "exactly the cost is enough";
    EXPECT_TRUE(fc.isUpgrading);
    // The first step is taken inside UpLevel(), before any frame runs. That is why one second
    // later the label reads 1 + 50 = 51.
    EXPECT_EQ(fc.textUpgradePercent->text, "1%");
    StepSeconds(1.0);  // 50 steps of 0.02 s
    EXPECT_EQ(fc.textUpgradePercent->text, "51%");
    EXPECT_EQ(fc.levelIndex, 0);
    ASSERT_TRUE(RunUntil([&] { return !fc.isUpgrading; }, 1.1));
    EXPECT_EQ(fc.levelIndex, 1);
    EXPECT_EQ(fc.textUpgradePercent->text, "");
    // Sale price and next cost move on with the level: the refund was 25 at level 0, and the
    // upgrade just made cost 50.
    EXPECT_EQ(fc.priceSell, 70);
    EXPECT_EQ(fc.moneyUpLevel, 90);
    EXPECT_TRUE(fc.firecrackerObject[1]->activeSelf());
    EXPECT_FALSE(fc.firecrackerObject[0]->activeSelf());
    EXPECT_NEAR(fc.sphereFire->localScale().x, 2.0f, 1e-5f);
}

TEST_F(FirecrackerBaseUpgrade, NoTargetWhileUpgrading) {
    MinigunFirecracker& fc = Place();
    Enemy& e = EnemyAt({0, 1});
    Step(2);
    ASSERT_TRUE(fc.targetToFire);
    fc.UpLevel();
    Step(10);
    EXPECT_FALSE(fc.targetToFire);
    // Full health after all twelve frames, so no shot landed before or during the upgrade.
    EXPECT_FLOAT_EQ(e.heart, 1000);
}

struct SaleCase {
    int level;
    int refund;
};

class FirecrackerBaseSale : public FirecrackerTest, public ::testing::WithParamInterface<SaleCase> {};

TEST_P(FirecrackerBaseSale, RefundsTheLevelAndDisappears) {
    // Starts with no money, so the balance after the sale is the refund itself.
    MinigunFirecracker& fc = Place({}, 0);
    fc.levelIndex = GetParam().level;
    fc.Sell();
    EXPECT_EQ(level_->GetMoney(), GetParam().refund);
    EXPECT_FALSE(fc.gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(FirecrackerBaseSale, FirecrackerBaseSale,
                         ::testing::Values(SaleCase{0, 25}, SaleCase{3, 290}, SaleCase{4, 430}));

TEST_F(FirecrackerBaseUpgrade, SaleDuringAnUpgradeRefundsTheLevelLeft) {
    MinigunFirecracker& fc = Place({}, 50);
    fc.UpLevel();
    fc.Sell();
    // The 50 paid for the unfinished upgrade is not returned; only level 0's 25 comes back.
    EXPECT_EQ(level_->GetMoney(), 25);
    // Longer than the 2 s an upgrade takes, so one still running after the sale would have raised
    // the level.
    StepSeconds(3);
    EXPECT_EQ(fc.levelIndex, 0) << "the upgrade ends with the object";
}

TEST_F(FirecrackerBaseUpgrade, LastSaleOnMapOneTellsTheTutorial) {
    int told = 0;
    // Replaces the tutorial hook with a counter, to tell one call from none or several.
    FirecrackerSeams::Current().addFirecrackerNotFix = [&] { ++told; };
    MinigunFirecracker& a = Place({0, 0});
    MinigunFirecracker& b = Place({1, 0});
    EXPECT_EQ(Firecracker::numberFirecrackerCurrent, 2);
    a.Sell();
    // One firecracker is still standing, so this sale must stay silent.
    EXPECT_EQ(told, 0);
    b.Sell();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Firecracker::numberFirecrackerCurrent, 0);
}

}  // namespace
}  // namespace tf::firecracker_testing
