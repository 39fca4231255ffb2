// Burst timing of the shooting kinds, shown on the minigun: shots spaced to fit the pause, the
// pause after a burst, a burst carried over to the next target, and an upgrade ending a burst.
#include <vector>

#include "firecracker_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

struct SpacingCase {
    float pause, wished, shots, expected;
};

class MinigunBurstSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(MinigunBurstSpacing, FitsTheShotsInThePause) {
    const SpacingCase& c = GetParam();
    EXPECT_FLOAT_EQ(BurstShotSpacing(c.pause, c.wished, c.shots), c.expected);
}

INSTANTIATE_TEST_SUITE_P(MinigunBurst, MinigunBurstSpacing,
                         ::testing::Values(SpacingCase{1, 0.08f, 4, 0.08f},           // fits: as wished
                                           SpacingCase{1, 0.5f, 4, 0.999f / 4},       // too slow: squeezed
                                           SpacingCase{0.5f, 0.2f, 3, 0.499f / 3}));  // just too slow

class MinigunBurst : public FirecrackerTest {
  protected:
    // Frames (from now) at which the enemy lost health, over `seconds`.
    std::vector<int> HitFrames(Enemy& e, double seconds) {
        std::vector<int> frames;
        float last = e.heart;
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            Step();
            if (e.heart < last) frames.push_back(f);
            last = e.heart;
        }
        return frames;
    }
};

// Straight above: the barrel is aligned at once. Shots: 3 a burst, 0.1 s apart (the first frame
// strictly after 0.1 s: 7 frames), then the 1 s pause after the last shot.
TEST_F(MinigunBurst, ThreeShotsThenThePause) {
    Place();
    Enemy& e = EnemyAt({0, 1});
    const std::vector<int> hits = HitFrames(e, 1.5);
    ASSERT_GE(hits.size(), 4u);
    EXPECT_EQ(hits[1] - hits[0], 7);
    EXPECT_EQ(hits[2] - hits[1], 7);
    EXPECT_NEAR(hits[3] - hits[2], 60, 1);
    EXPECT_FLOAT_EQ(e.heart, 1000 - 12.0f * static_cast<float>(hits.size()));
}

TEST_F(MinigunBurst, SqueezesShotsThatDoNotFitThePause) {
    FirecrackerKindData data = TestKind(1);
    data.burst->timeDelayOneCartridgeInTurn.fill(0.5f);  // 3 shots would take 1 s > 0.999 s
    Place({}, 1000, data);
    Enemy& e = EnemyAt({0, 1});
    const std::vector<int> hits = HitFrames(e, 1.2);
    ASSERT_GE(hits.size(), 3u);
    EXPECT_EQ(hits[1] - hits[0], 20);  // 0.333 s
    EXPECT_EQ(hits[2] - hits[1], 20);
}

TEST_F(MinigunBurst, BurstCarriesOverToTheNextTarget) {
    MinigunFirecracker& fc = Place();
    Enemy& first = EnemyAt({0, 1}, 12);  // dies at the first shot
    Enemy& second = EnemyAt({0, 1.2f});
    ASSERT_TRUE(RunUntil([&] { return first.heart <= 0; }, 1));
    EXPECT_EQ(fc.numberCartridge, 1);
    ASSERT_TRUE(RunUntil([&] { return second.heart < 1000; }, 0.5));
    EXPECT_EQ(fc.numberCartridge, 2) << "the second shot of the same burst";
}

TEST_F(MinigunBurst, UpgradeEndsTheBurstAndANewOneStartsAtOnce) {
    MinigunFirecracker& fc = Place();
    Enemy& e = EnemyAt({0, 1});
    ASSERT_TRUE(RunUntil([&] { return e.heart < 1000; }, 1));
    ASSERT_TRUE(fc.isTurnGun);
    fc.UpLevel();
    Step();
    EXPECT_FALSE(fc.isTurnGun);
    EXPECT_EQ(fc.numberCartridge, 0);
    ASSERT_TRUE(RunUntil([&] { return !fc.isUpgrading; }, 2.2));
    const float before = e.heart;
    ASSERT_TRUE(RunUntil([&] { return e.heart < before; }, 0.3)) << "no pause after the upgrade";
    EXPECT_FLOAT_EQ(before - e.heart, 24) << "level 1 damage";
}

}  // namespace
}  // namespace tf::firecracker_testing
