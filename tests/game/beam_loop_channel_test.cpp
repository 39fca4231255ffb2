// The laser loop channel belongs to the laser that started it last: the other one ending its
// beam leaves it playing; the owner ending its beam stops it.
#include "beam_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

TEST_F(BeamTest, LaserLoopBelongsToTheLastStarter) {
    AudioSource& loop = LoopSource(&SoundManager::sourceLoopLaser);
    LaserFirecracker& first = PlaceBeam<LaserFirecracker>({0, 0});
    Enemy& firstTarget = EnemyAt({0, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return BeamOn(first); }, 3));
    LaserFirecracker& second = PlaceBeam<LaserFirecracker>({8, 0});
    Enemy& secondTarget = EnemyAt({8, 1}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return BeamOn(second); }, 3));
    EXPECT_EQ(Sound().laserOldIndex, second.firecrackerIndex);

    firstTarget.gameObject()->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !first.IsInvoking("FireLazeRepeat"); }, 0.2));
    EXPECT_TRUE(loop.isPlaying()) << "the first laser does not own the channel any more";

    secondTarget.gameObject()->SetActive(false);
    ASSERT_TRUE(RunUntil([&] { return !second.IsInvoking("FireLazeRepeat"); }, 0.2));
    EXPECT_FALSE(loop.isPlaying());
}

}  // namespace
}  // namespace tf::firecracker_testing
