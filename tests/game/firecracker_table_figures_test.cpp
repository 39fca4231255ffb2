// The fixed firecracker tables and the live per-level figures drawn from them.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "firecrackers/level_figures.h"
#include "firecrackers/set_information.h"
#include "level/game_data.h"
#include "platform/core/world.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;

// Checks the figures a firecracker kind shows and costs, both as fixed tables and after permanent
// upgrades. Upgrades are bought through GameData::AddLevelFC and persist in the test's store, from
// which LevelFiguresFC and GetPriceUpLevelFC pick up the new level. Tests that loop over rows
// therefore empty the store before buying. The remaining tests cover fallbacks for unknown kind
// numbers, display names, and the enemy figures stored when the table component is created.
class FirecrackerTableFigures : public ProgressTest {
  protected:
    // Adds to whatever level the store already holds, so the result equals `levels` only when the
    // kind starts at 0. Four is the top level, and a further purchase is refused.
    static void BuyPermanentLevels(int kind, int levels) {
        for (int i = 0; i < levels; ++i) GameData::AddLevelFC(kind);
    }
};

// Expected figures of a kind after some permanent upgrades. The chosen rows hold the products
// that land exactly on a half in single precision (and some that would land elsewhere in double
// precision), so rounding half up, or in double precision, moves a figure.
struct FiguresCase {
    int kind;
    int permanentLevels;
    // Indexed by the level within a play, 0 to 4, which is separate from the permanent level
    // above.
    std::array<float, 5> damage;
    std::array<float, 5> range;
};

TEST_F(FirecrackerTableFigures, LiveFiguresScaleByThePermanentLevelAndRoundHalvesToEven) {
    const FiguresCase cases[] = {
        {1, 0, {12, 24, 36, 50, 70}, {1.86f, 2, 2.2f, 2.3f, 2.4f}},
        // 1.15 x 230 = 264.5 in single precision: 2.64, not 2.65.
        {1, 1, {19.32f, 38.64f, 57.96f, 80.5f, 112.7f}, {2.14f, 2.3f, 2.53f, 2.64f, 2.76f}},
        {1, 4, {26.88f, 53.76f, 80.64f, 112, 156.8f}, {2.98f, 3.2f, 3.52f, 3.68f, 3.84f}},
        // 1.1 x 145 = 159.5 goes up to 160, 1.1 x 155 = 170.5 goes down to 170.
        {2, 1, {1.23f, 1.39f, 1.85f, 2.31f, 2.77f}, {1.54f, 1.6f, 1.65f, 1.7f, 1.76f}},
        // 1.15 x 250 is 287.5 in single precision (288) but 287.49999 in double (287).
        {3, 1, {16.1f, 28.98f, 48.3f, 80.5f, 128.8f}, {2.76f, 2.88f, 2.99f, 3.1f, 3.22f}},
        {4, 0, {100, 180, 360, 680, 1280}, {2.6f, 2.8f, 3.3f, 3.6f, 3.8f}},
        {4, 4, {184.8f, 332.64f, 665.28f, 1256.64f, 2365.44f}, {3.43f, 3.7f, 4.36f, 4.75f, 5.02f}},
        {5, 1, {48.3f, 96.6f, 193.2f, 386.4f, 483}, {1.61f, 1.67f, 1.67f, 1.72f, 1.72f}},
        {6, 2, {32.76f, 65.52f, 131.04f, 262.08f, 524.16f}, {2.86f, 3.12f, 3.38f, 3.64f, 3.72f}},
    };
    for (const FiguresCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " after " + std::to_string(c.permanentLevels) +
                     " permanent upgrades");
        // Purchases persist in the store, so each row has to start from an empty one to count its
        // own upgrades.
        store().DeleteAll();
        BuyPermanentLevels(c.kind, c.permanentLevels);
        const FirecrackerLevelFigures figures = LevelFiguresFC(c.kind);
        for (size_t level = 0; level < 5; ++level) {
            // Compared exactly, so the live figure must be the very float that the two-decimal
            // literal denotes.
            EXPECT_EQ(figures.damagePerLevel[level], c.damage[level]) << "damage at level " << level;
            EXPECT_EQ(figures.sphereGunPerLevel[level], c.range[level]) << "range at level " << level;
        }
    }
}

// Upgrades are kept per kind: two purchases for kind 3 leave kind 1 at its base figures.
TEST_F(FirecrackerTableFigures, OtherKindsUpgradesLeaveAKindAlone) {
    BuyPermanentLevels(3, 2);
    const FirecrackerLevelFigures minigun = LevelFiguresFC(1);
    EXPECT_EQ(minigun.damagePerLevel[0], 12);
    EXPECT_EQ(minigun.sphereGunPerLevel[0], 1.86f);
}

// The fallback is the table of kind 1, both below and above the valid range, so a bad number gives
// usable figures instead of an error.
TEST_F(FirecrackerTableFigures, KindNumbersOutsideOneToSixReadTheMinigunTable) {
    for (int index : {0, 7, -1}) {
        SCOPED_TRACE(index);
        const InformationFirecracker r = SetInformation::getInformationFC(index);
        EXPECT_EQ(r.name, "MINIGUN");
        EXPECT_EQ(r.lis_Damage, SetInformation::InformationFC1().lis_Damage);
    }
}

// Kinds count from 1 and the array from 0, hence kind - 1. The price table is a record of the same
// sort with a name of its own.
TEST_F(FirecrackerTableFigures, EachKindCarriesItsDisplayName) {
    const std::array<const char*, 6> names = {"MINIGUN", "SLOW", "LASER", "ROCKET", "BURN FIRE", "LIGHTNING"};
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(SetInformation::getInformationFC(kind).name, names[static_cast<size_t>(kind - 1)]) << kind;
    EXPECT_EQ(SetInformation::SetUpFC().name, "PRICE_UPLEVELFC");
}

TEST_F(FirecrackerTableFigures, ARecordIsTheCallersOwnCopy) {
    InformationFirecracker r = SetInformation::getInformationFC(4);
    r.lis_Damage[0] = 1;
    // A fresh read must still give the table's value after the edit above. The table holds
    // hundredths: 10000 here is the 100 damage that kind 4 shows at level 0.
    EXPECT_EQ(SetInformation::getInformationFC(4).lis_Damage[0], 10000);
}

// The price depends on the kind and its current permanent level. At the top level 4 a price is
// still returned (8000 for kind 1), and kinds 0 and 7 get the fallback 8888.
TEST_F(FirecrackerTableFigures, ThePermanentUpgradePriceFollowsTheKindsLevel) {
    struct Case {
        int kind;
        int permanentLevels;
        int price;
    };
    const Case cases[] = {
        {1, 0, 1000},  {1, 3, 5000},   {1, 4, 8000}, {2, 2, 8000}, {4, 1, 12000},
        {6, 0, 10000}, {6, 4, 120000}, {0, 0, 8888}, {7, 0, 8888},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " at permanent level " +
                     std::to_string(c.permanentLevels));
        store().DeleteAll();
        BuyPermanentLevels(c.kind, c.permanentLevels);
        EXPECT_EQ(SetInformation::GetPriceUpLevelFC(c.kind), c.price);
    }
}

TEST_F(FirecrackerTableFigures, TheTableBehaviourStoresTheEnemyBoardFiguresAtCreation) {
    World world;
    // Adding the component is enough to store the figures; the world is not stepped before they
    // are read back by enemy name.
    world.CreateObject("SetInformation")->AddComponent<SetInformation>();
    EXPECT_EQ(InformationEnemy("KING TANK").heart, 20000);
    EXPECT_EQ(InformationEnemy("AIR-MONSTER").speedMove, 8);
}

}  // namespace
}  // namespace tf
