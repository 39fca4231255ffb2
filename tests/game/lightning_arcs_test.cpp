// Lightning arcs: from the target to its neighbours within the arc radius, never farther than
// 2.4 units, as many as the level's bolts minus the main bolt; a failing or killing arc ends the
// arcs of that step.
#include <vector>

#include "beam_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

// Target position of every test here. The neighbours differ from it in x alone, so the absolute
// offset is also their distance from the target.
constexpr Vec3 kTarget{0, 1, 0};

// One row of the table. The order of neighbourOffsets matters as much as the distances, because a
// neighbour that cannot be struck also costs the later ones their arc.
struct ArcCase {
    const char* name;
    std::vector<float> neighbourOffsets;  // x from the target, in creation order
    int bolts;                            // bolts per level, main bolt included
    std::vector<bool> struck;             // per neighbour, after the first step
    int arcsShown;                        // a failing arc switches every arc of the step off
};

class LightningArcs : public BeamTest, public ::testing::WithParamInterface<ArcCase> {};

TEST_P(LightningArcs, StrikesTheNeighboursItMay) {
    const ArcCase& c = GetParam();
    FirecrackerKindData data = BeamKind(6);
    // Every level gets the same bolt count, so the result does not depend on the level the beam
    // has.
    data.lightning->numberCartridgeLightEachLevel.fill(c.bolts);
    LightningFirecracker& fc = PlaceBeam<LightningFirecracker>({}, 0, data);
    // The health is large enough that a strike wounds without killing, so "below 1e6" can be read
    // as "was struck".
    Enemy& target = EnemyAt(kTarget, 1e6f);
    std::vector<Enemy*> neighbours;
    for (float dx : c.neighbourOffsets) neighbours.push_back(&EnemyAt(kTarget + Vec3{dx, 0, 0}, 1e6f));
    // Waiting for the first loss of health means the checks below see a single step of the beam.
    ASSERT_TRUE(RunUntil([&] { return target.heart < 1e6f; }, 3));
    int arcsShown = 0;
    // Slot 0 holds the main bolt, so the arcs are counted from 1. Empty slots are passed over.
    for (size_t i = 1; i < fc.rayLight.size(); ++i)
        if (fc.rayLight[i] && fc.rayLight[i]->activeInHierarchy()) ++arcsShown;
    for (size_t i = 0; i < neighbours.size(); ++i) {
        EXPECT_EQ(neighbours[i]->heart < 1e6f, c.struck[i]) << "neighbour " << i;
        if (c.struck[i]) {
            EXPECT_FLOAT_EQ(neighbours[i]->heart, 1e6f - DamageOf(fc)) << "the full damage";
        }
    }
    EXPECT_EQ(arcsShown, c.arcsShown);
    ASSERT_TRUE(fc.rayLight[0]);
    EXPECT_TRUE(fc.rayLight[0]->activeInHierarchy()) << "the main bolt";
}

// With 2 bolts, one is the main bolt and one arc is left, so of two neighbours in reach just the
// first is struck. In TooFarEndsTheArcs the neighbour at 2.6 comes first and exceeds 2.4, so the
// one at 1.0 is never tried. In TooFarAfterAStrike the first neighbour keeps its damage, yet no
// arc stays visible.
INSTANTIATE_TEST_SUITE_P(Lightning, LightningArcs,
                         ::testing::Values(ArcCase{"NoNeighbour", {}, 3, {}, 0},
                                           ArcCase{"TwoNeighbours", {1.0f, -2.0f}, 3, {true, true}, 2},
                                           ArcCase{"BoltsLimitTheArcs", {1.0f, -2.0f}, 2, {true, false}, 1},
                                           ArcCase{"OneBoltNoArcs", {1.0f}, 1, {false}, 0},
                                           ArcCase{"TooFarEndsTheArcs", {2.6f, -1.0f}, 3, {false, false}, 0},
                                           ArcCase{"TooFarAfterAStrike", {1.0f, 2.6f}, 3, {true, false}, 0}),
                         [](const ::testing::TestParamInfo<ArcCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(BeamTest, LightningKilledNeighbourEndsTheStep) {
    LightningFirecracker& fc = PlaceBeam<LightningFirecracker>();
    Enemy& target = EnemyAt(kTarget, 1e6f);
    // A health of 1 makes the arc deadly. This enemy is created before the next one, so the kill
    // comes while the second arc is still due.
    Enemy& weak = EnemyAt(kTarget + Vec3{1, 0, 0}, 1);
    Enemy& next = EnemyAt(kTarget + Vec3{-1, 0, 0}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return target.heart < 1e6f; }, 3));
    EXPECT_TRUE(weak.IsDead());
    EXPECT_FLOAT_EQ(next.heart, 1e6f) << "the kill ended the arcs of that step";
    for (size_t i = 1; i < fc.rayLight.size(); ++i) {
        if (fc.rayLight[i]) {
            EXPECT_FALSE(fc.rayLight[i]->activeSelf());
        }
    }
    // A short advance gives the beam one more step. The check below expects exactly one portion of
    // damage.
    StepSeconds(0.05);
    EXPECT_FLOAT_EQ(next.heart, 1e6f - DamageOf(fc)) << "struck at the next step";
}

TEST_F(BeamTest, LightningBoltOffWhenTheTargetGoes) {
    LightningFirecracker& fc = PlaceBeam<LightningFirecracker>();
    Enemy& target = EnemyAt(kTarget, 1e6f);
    EnemyAt(kTarget + Vec3{1, 0, 0}, 1e6f);
    ASSERT_TRUE(RunUntil([&] { return target.heart < 1e6f; }, 3));
    // The target vanishes without dying, so the beam has to notice the inactive object by itself.
    target.gameObject()->SetActive(false);
    // The bolts are inspected once the repeating shot has been cancelled.
    ASSERT_TRUE(RunUntil([&] { return !fc.IsInvoking("FireRepeat"); }, 0.2));
    for (const Handle<GameObject>& bolt : fc.rayLight) {
        if (!bolt) continue;
        EXPECT_FALSE(bolt->activeSelf());
        EXPECT_EQ(bolt->parent(), fc.cartridge.Get()) << "back under the beam";
    }
}

}  // namespace
}  // namespace tf::firecracker_testing
