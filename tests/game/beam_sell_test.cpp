// A firecracker sold with its beam on: at its next periodic step the beam goes off, its loop
// sound stops and the step ends; no damage after that.
#include <functional>

#include "beam_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

// One kind of beam: channel is the loop source it plays on, step the name of its repeating invoke,
// and period the seconds between two runs of that step.
struct SellCase {
    const char* name;
    std::function<BeamFirecracker&(BeamTest&)> place;
    Handle<AudioSource> SoundManager::*channel;
    const char* step;
    double period;
};

class BeamSell : public BeamTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(BeamSell, StopsBeamAndLoopAtTheNextStep) {
    const SellCase& c = GetParam();
    // The sound manager is built before the firecracker is placed, so it is already there when the
    // beam starts its loop.
    Sound();
    BeamFirecracker& fc = c.place(*this);
    EnemyAt({0, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return BeamOn(fc); }, 3));
    // 0.6 s exceeds the longest period in the table, the 0.5 s of Slow.
    StepSeconds(0.6);  // past the first periodic step
    AudioSource& loop = LoopSource(c.channel);
    ASSERT_TRUE(loop.isPlaying());
    ASSERT_TRUE(fc.IsInvoking(c.step));
    fc.Sell();
    // One period plus a 0.02 s margin makes the step come due after the sale wherever its cycle
    // stood; Slow waits 0.52 s.
    StepSeconds(c.period + 0.02);
    EXPECT_FALSE(loop.isPlaying());
    EXPECT_FALSE(fc.IsInvoking(c.step));
    EXPECT_FALSE(fc.cartridge->activeSelf());
}

// Gives the four kinds one signature returning the base reference, so that one table can hold
// them.
template <class Kind>
BeamFirecracker& PlaceKind(BeamTest& t) {
    return t.PlaceBeam<Kind>();
}

INSTANTIATE_TEST_SUITE_P(
    Beam, BeamSell,
    ::testing::Values(
        SellCase{"Slow", PlaceKind<SlowFirecracker>, &SoundManager::sourceLoopSlow, "CheckEnemyTarget", 0.5},
        SellCase{"Laze", PlaceKind<LaserFirecracker>, &SoundManager::sourceLoopLaser, "FireLazeRepeat", 0.05},
        SellCase{"BurnFire", PlaceKind<BurnFireFirecracker>, &SoundManager::sourceLoopBurnFire,
                 "FireBurnRepeat", 0.05},
        SellCase{"Lightning", PlaceKind<LightningFirecracker>, &SoundManager::sourceLoopLight, "FireRepeat",
                 0.05}),
    [](const ::testing::TestParamInfo<SellCase>& info) { return std::string(info.param.name); });

TEST_F(BeamTest, SoldLaserDealsNoMoreDamage) {
    LaserFirecracker& fc = PlaceBeam<LaserFirecracker>();
    Enemy& e = EnemyAt({0, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return e.heart < 1e6f; }, 3));
    fc.Sell();
    // Damage may still land before the next step, so the baseline is read only after 0.1 s.
    StepSeconds(0.1);
    const float after = e.heart;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(e.heart, after);
}

}  // namespace
}  // namespace tf::firecracker_testing
