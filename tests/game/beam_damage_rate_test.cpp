// Periodic beam damage: one damage figure every 0.05 s of game time, so twice as much a real
// second at fast-forward; the laser's beam stretched to its target.
#include "beam_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

struct RateCase {
    int kind;
    float timeScale;
};

class BeamDamageRate : public BeamTest, public ::testing::WithParamInterface<RateCase> {
  protected:
    BeamFirecracker& PlaceKind(int kind) {
        if (kind == 3) return PlaceBeam<LaserFirecracker>();
        return PlaceBeam<LightningFirecracker>();
    }
};

TEST_P(BeamDamageRate, TwentyTicksAGameSecond) {
    BeamFirecracker& fc = PlaceKind(GetParam().kind);
    world().time().SetTimeScale(GetParam().timeScale);
    Enemy& e = EnemyAt({0, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return e.heart < 1e6f; }, 3));
    const float before = e.heart;
    const int framesPerGameSecond = static_cast<int>(60 / GetParam().timeScale);
    Step(framesPerGameSecond);
    const float tick = DamageOf(fc);
    EXPECT_NEAR(before - e.heart, 20 * tick, tick / 2);
}

INSTANTIATE_TEST_SUITE_P(Beam, BeamDamageRate,
                         ::testing::Values(RateCase{3, 1}, RateCase{3, 2}, RateCase{6, 1}, RateCase{6, 2}));

TEST_F(BeamTest, LaserReachesItsTarget) {
    LaserFirecracker& fc = PlaceBeam<LaserFirecracker>();
    EnemyAt({0, 1.5f}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return BeamOn(fc); }, 3));
    EXPECT_NEAR(fc.cartridge->lossyScale().y * fc.heightCartridge, 1.5f, 1e-4f);
    EXPECT_NEAR(fc.cartridge->eulerZ(), 0, 1e-3f);
}

}  // namespace
}  // namespace tf::firecracker_testing
