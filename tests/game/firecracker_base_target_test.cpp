// Target choice by mode, its tie rules, the strong/weak fallback to the nearest, the range search
// and the lock / keep-target ranges of a placed firecracker.
#include <vector>

#include "firecracker_test_fixture.h"
#include "firecrackers/firecracker_target_choice.h"

namespace tf::firecracker_testing {
namespace {

// One row for the pure choice function, which is tested without an engine; the world tests further
// down then check how a placed firecracker searches, turns, locks and lets go. A candidate is a
// centre and a health, and expected is its index in the list, or -1 when nothing may be chosen.
struct ChoiceCase {
    const char* what;
    std::string mode;
    std::vector<TargetCandidate> candidates;
    int expected;
};

class TargetChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(TargetChoice, PicksByMode) {
    const ChoiceCase& c = GetParam();
    // The firecracker sits at the origin and 1.0 stands for range - epsilon, the limit for centres
    // in the weak and strong modes.
    EXPECT_EQ(ChooseTargetIndex(c.candidates, {0, 0}, 1.0f, c.mode), c.expected) << c.what;
}

// In the weak case with a limit, health 5 at 1.05 loses to health 50 at 0.2 because its centre is
// outside. When no centre is inside, health no longer counts: of 1.2, 1.1 and 1.05 the last is
// nearest, so index 2 wins although it is the weakest.
INSTANTIATE_TEST_SUITE_P(
    FirecrackerBaseTarget, TargetChoice,
    ::testing::Values(
        ChoiceCase{"nearest", kTargetNearest, {{{0.8f, 0}, 10}, {{0, 0.5f}, 10}, {{0.6f, 0}, 10}}, 1},
        ChoiceCase{"nearest tie: first in order", kTargetNearest, {{{0.5f, 0}, 10}, {{0, 0.5f}, 10}}, 0},
        ChoiceCase{"weakest", kTargetWeak, {{{0.1f, 0}, 50}, {{0.5f, 0}, 20}, {{0.2f, 0}, 30}}, 1},
        ChoiceCase{"weakest tie: first", kTargetWeak, {{{0.5f, 0}, 20}, {{0.1f, 0}, 20}}, 0},
        ChoiceCase{"strongest", kTargetStrong, {{{0.1f, 0}, 50}, {{0.5f, 0}, 90}, {{0.2f, 0}, 30}}, 1},
        ChoiceCase{"strongest tie: first", kTargetStrong, {{{0.5f, 0}, 90}, {{0.1f, 0}, 90}}, 0},
        ChoiceCase{"weak only counts centres inside range - epsilon",
                   kTargetWeak,
                   {{{0.2f, 0}, 50}, {{1.05f, 0}, 5}},
                   0},
        ChoiceCase{"strong with every centre outside: nearest decides",
                   kTargetStrong,
                   {{{1.2f, 0}, 50}, {{1.1f, 0}, 90}, {{1.05f, 0}, 10}},
                   2},
        ChoiceCase{"weak with every centre outside: nearest decides",
                   kTargetWeak,
                   {{{1.05f, 0}, 50}, {{1.2f, 0}, 5}},
                   0},
        ChoiceCase{
            "exactly at range - epsilon is outside", kTargetStrong, {{{0.3f, 0}, 5}, {{1.0f, 0}, 90}}, 0},
        ChoiceCase{"dead enemies are never chosen", kTargetNearest, {{{0.1f, 0}, 0}, {{0.5f, 0}, -3}}, -1},
        ChoiceCase{"a dead nearer one is passed over", kTargetWeak, {{{0.1f, 0}, -1}, {{0.5f, 0}, 40}}, 1},
        ChoiceCase{"an unknown mode chooses nothing", "", {{{0.1f, 0}, 10}}, -1},
        ChoiceCase{"no candidates", kTargetStrong, {}, -1}));

using FirecrackerBaseTargetWorld = FirecrackerTest;

// Minigun level 0: range 1.86, so the search circle is 1.86 - 0.01 - 0.1 = 1.75 and enemy
// colliders (radius 0.2) reach into it from centres below 1.95.
TEST_F(FirecrackerBaseTargetWorld, SearchFindsCollidersReachingTheInnerCircle) {
    MinigunFirecracker& fc = Place();
    // Its collider reaches in to 1.9 - 0.2 = 1.7, inside 1.75, while the one at 2.0 stops at 1.8.
    Enemy& reaching = EnemyAt({1.9f, 0});
    EnemyAt({0, 2.0f});  // its collider stays outside
    EXPECT_EQ(fc.ChooseTarget(kTargetNearest).Get(), reaching.gameObject());
    EXPECT_EQ(fc.ListEnemyCollider.size(), 1u);
}

TEST_F(FirecrackerBaseTargetWorld, TurnsBeforeLockingAndDropsATargetLeavingRange) {
    MinigunFirecracker& fc = Place();
    Enemy& e = EnemyAt({1.0f, 0});
    // Choosing and turning take separate frames: this one sets the target, the next begins the
    // turn.
    Step();
    EXPECT_EQ(fc.targetToFire.Get(), e.gameObject());
    Step();
    EXPECT_FALSE(fc.isFire) << "a quarter turn takes 0.25 s";
    ASSERT_TRUE(RunUntil([&] { return fc.isFire; }, 0.5));
    // Rotation 0 faces up, so an enemy to the right is at -90, which NormalizeAngle brings to 270.
    EXPECT_NEAR(NormalizeAngle(fc.firecrackerRotate[0]->eulerZ()), 270.0f, 0.01f);
    // Keep range is range - epsilon = 1.85, measured from the centre.
    e.gameObject()->SetPosition({1.84f, 0});
    Step();
    EXPECT_EQ(fc.targetToFire.Get(), e.gameObject());
    e.gameObject()->SetPosition({1.86f, 0});
    // Just one frame: the search could pick this enemy again, since its collider still reaches
    // 1.86 - 0.2 = 1.66.
    Step();
    EXPECT_FALSE(fc.targetToFire);
    EXPECT_FALSE(fc.isFire);
}

TEST_F(FirecrackerBaseTargetWorld, ChangingModeDropsTargetAndTurnsAgain) {
    MinigunFirecracker& fc = Place();
    Enemy& weak = EnemyAt({0.5f, 0}, 100);
    // Both stand 0.5 away, so distance cannot decide, and being on opposite sides they force a
    // half turn when the target changes.
    Enemy& strong = EnemyAt({-0.5f, 0}, 900);
    Step();
    EXPECT_EQ(fc.targetToFire.Get(), weak.gameObject());
    ASSERT_TRUE(RunUntil([&] { return fc.isFire; }, 1));
    fc.nameTargetOldRotate = kTargetStrong;
    // The target is cleared along with the mode, so that the next frame chooses afresh.
    fc.targetToFire = nullptr;
    Step();
    EXPECT_EQ(fc.targetToFire.Get(), strong.gameObject());
    Step();
    EXPECT_FALSE(fc.isFire);
}

TEST_F(FirecrackerBaseTargetWorld, EnemyGoingUndergroundDropsTheTarget) {
    MinigunFirecracker& fc = Place();
    Enemy& e = EnemyAt({0, 1.0f});
    Step(3);
    ASSERT_EQ(fc.targetToFire.Get(), e.gameObject());
    ASSERT_TRUE(e.dele_CheckTargetNull);
    // Called by hand in place of an enemy that really goes underground. No frame runs before the
    // check, so the callback itself must clear the target.
    e.dele_CheckTargetNull();
    EXPECT_FALSE(fc.targetToFire);
}

}  // namespace
}  // namespace tf::firecracker_testing
