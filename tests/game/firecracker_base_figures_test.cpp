// Per-level figures with the permanent kind multipliers, and the range ring that follows them.
#include "firecracker_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

struct FiguresCase {
    int permanentLevels;
    float damage0, damage4, range0, range4;
};

class FirecrackerBaseFigures : public FirecrackerTest, public ::testing::WithParamInterface<FiguresCase> {};

// Minigun table: damage 1200 .. 7000, range 186 .. 240 (hundredths); step 0.15 a level and a
// damage bonus of 1.4 from the first permanent level on.
TEST_P(FirecrackerBaseFigures, ScaleTheKindTable) {
    const FiguresCase& c = GetParam();
    engine();
    for (int i = 0; i < c.permanentLevels; ++i) GameData::AddLevelFC(1);
    MinigunFirecracker& fc = Place();
    EXPECT_FLOAT_EQ(fc.damagePerLevel[0], c.damage0);
    EXPECT_FLOAT_EQ(fc.damagePerLevel[4], c.damage4);
    EXPECT_FLOAT_EQ(fc.sphereGunPerLevel[0], c.range0);
    EXPECT_FLOAT_EQ(fc.sphereGunPerLevel[4], c.range4);
    // The ring picture is 200 pixels high: its scale is the range.
    EXPECT_NEAR(fc.sphereFire->localScale().x, c.range0, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FirecrackerBaseFigures, FirecrackerBaseFigures,
                         ::testing::Values(FiguresCase{0, 12, 70, 1.86f, 2.4f},
                                           FiguresCase{1, 19.32f, 112.7f, 2.14f, 2.76f},
                                           FiguresCase{4, 26.88f, 156.8f, 2.98f, 3.84f}));

using FirecrackerBaseFiguresUpdate = FirecrackerTest;

TEST_F(FirecrackerBaseFiguresUpdate, RefreshFiguresFollowsAPermanentUpgradeOnAPlacedFirecracker) {
    MinigunFirecracker& fc = Place();
    GameData::AddLevelFC(1);
    fc.RefreshFigures();
    EXPECT_FLOAT_EQ(fc.damagePerLevel[0], 19.32f);
    EXPECT_NEAR(fc.sphereFire->localScale().x, 2.14f, 1e-5f);
}

}  // namespace
}  // namespace tf::firecracker_testing
