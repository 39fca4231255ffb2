// What an enemy reads from the slow and burn-fire beams it touches: the slow of the firecracker
// that owns the shot, and the burn of the flame's firecracker by level and hellfire.
#include "beam_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

class BeamSlowFigures : public BeamTest, public ::testing::WithParamInterface<int> {};

TEST_P(BeamSlowFigures, EnemyReadsTheSlowOfItsFirecracker) {
    SlowFirecracker& fc = PlaceBeam<SlowFirecracker>({}, GetParam());
    Enemy& e = EnemyAt({0, 1});
    ASSERT_TRUE(RunUntil([&] { return e.speedMove < e.speedMoveDefault; }, 3));
    EXPECT_FLOAT_EQ(fc.damageSlow, DamageOf(fc));
    EXPECT_FLOAT_EQ(e.damageSlow, fc.damageSlow);
    EXPECT_FLOAT_EQ(e.speedMove, e.speedMoveDefault - fc.damageSlow);
    const GameObject* shot = fc.cartridge->FindChild("Dan Slow");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(BeamOwner(*shot), fc.gameObject()) << "three parents up: beam, barrel, root";
    EXPECT_EQ(shot->layer(), world().layers().NameToLayer(kSlowLayerName));
}

INSTANTIATE_TEST_SUITE_P(Beam, BeamSlowFigures, ::testing::Values(0, 2, 4));

struct BurnCase {
    int level;
    bool hellfire;
};

class BeamBurnFigures : public BeamTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(BeamBurnFigures, EnemyBurnsByTheFlamesLevelAndHellfire) {
    BurnFireFirecracker& fc = PlaceBeam<BurnFireFirecracker>({}, GetParam().level);
    fc.isHellFiring = GetParam().hellfire;
    Enemy& e = EnemyAt({0, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return BeamOn(fc); }, 3));
    Step(2);  // the contact is reported at the next physics step
    EXPECT_FLOAT_EQ(e.damageBurnFire,
                    BurnDamage(e.multiplierDamageBurnFire, GetParam().level, GetParam().hellfire));
}

INSTANTIATE_TEST_SUITE_P(Beam, BeamBurnFigures,
                         ::testing::Values(BurnCase{0, false}, BurnCase{2, false}, BurnCase{4, false},
                                           BurnCase{2, true}));

}  // namespace
}  // namespace tf::firecracker_testing
