// The difficulty choice, the permanent firecracker levels, the kind names and board figures,
// and the special map numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "level/game_data.h"
#include "level/information_enemy.h"
#include "platform/core/world.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;

// Checks the saved choices and levels that GameData keeps in the settings store, and the values it
// derives from them. Difficulty is stored as a name and mirrored in CurrentPlay::levelGcoin, which
// in turn selects whose map progress the gift map draw looks at. Permanent firecracker levels are
// stored as a multiplier, from which the level number and the damage multiplier are worked out.
// Tests write odd values straight into the store to pin down what is read back and when a warning
// is logged.
class GameDataTest : public ProgressTest {};

// --- Difficulty.

struct LevelMapCase {
    EnumLevelMap value;
    const char* stored;
    // The factor that goes with the difficulty, held in CurrentPlay::levelGcoin.
    int levelGcoin;
};

TEST_F(GameDataTest, DifficultyIsStoredByNameAndRestoresItsFactor) {
    const LevelMapCase cases[] = {
        {EnumLevelMap::normal, "normal", 1},
        {EnumLevelMap::hard, "hard", 2},
        {EnumLevelMap::veryHard, "veryHard", 3},
    };
    for (const LevelMapCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // No difficulty has the factor 7, so the checks below can pass only if the calls really
        // set it.
        CurrentPlay::levelGcoin = 7;
        GameData::SetLevelMap(c.value);
        EXPECT_EQ(CurrentPlay::levelGcoin, c.levelGcoin);
        EXPECT_EQ(store().GetString("LevelMap"), c.stored);

        CurrentPlay::levelGcoin = 7;  // as if the process had restarted with another value
        EXPECT_EQ(GameData::GetLevelMap(), c.value);
        EXPECT_EQ(CurrentPlay::levelGcoin, c.levelGcoin);
    }
}

// Names must match exactly, including case and trailing spaces. An empty string counts as nothing
// stored and gives no warning, while other unknown text is logged.
TEST_F(GameDataTest, UnrecognisedStoredDifficultyReadsNormalAndKeepsTheFactor) {
    struct Case {
        const char* stored;
        bool warns;
    };
    const Case cases[] = {{"", false}, {"Normal", true}, {"veryhard", true}, {"hard ", true}, {"2", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log::ClearCaptured();
        store().SetString("LevelMap", c.stored);
        // Normal would give 1, so a factor still at 3 shows that the fallback returns normal
        // without applying its factor.
        CurrentPlay::levelGcoin = 3;
        EXPECT_EQ(GameData::GetLevelMap(), EnumLevelMap::normal);
        EXPECT_EQ(CurrentPlay::levelGcoin, 3);
        // Checks both directions: a warning must appear where expected and must be absent
        // otherwise.
        EXPECT_EQ(logText().find("LevelMap") != std::string::npos, c.warns) << logText();
    }
}

TEST_F(GameDataTest, DifficultyNeverStoredReadsNormalAndKeepsTheFactor) {
    CurrentPlay::levelGcoin = 2;
    EXPECT_EQ(GameData::GetLevelMap(), EnumLevelMap::normal);
    EXPECT_EQ(CurrentPlay::levelGcoin, 2);
    // Reading the key as text finds no usable name here, so the result is the same as for a key
    // that was never stored.
    store().SetInt("LevelMap", 2);  // a number where a name belongs
    EXPECT_EQ(GameData::GetLevelMap(), EnumLevelMap::normal);
    EXPECT_EQ(CurrentPlay::levelGcoin, 2);
}

TEST_F(GameDataTest, UnknownDifficultyValueChangesNothing) {
    GameData::SetLevelMap(EnumLevelMap::hard);
    // 5 lies outside the known difficulties. The call is logged and dropped, leaving both the
    // stored name and the factor as hard set them.
    GameData::SetLevelMap(static_cast<EnumLevelMap>(5));
    EXPECT_EQ(CurrentPlay::levelGcoin, 2);
    EXPECT_EQ(store().GetString("LevelMap"), "hard");
    EXPECT_NE(logText().find("SetLevelMap"), std::string::npos);
}

// --- Permanent firecracker levels.

struct KindCase {
    int kind;
    // What one upgrade adds to the multiplier: kind 4 goes from 1 to 1.08 with the first one.
    float step;
};
// Kinds 0 and 7 do not exist; they take the fallback step.
const KindCase kKinds[] = {{1, 0.15f}, {2, 0.1f},  {3, 0.15f}, {4, 0.08f},
                           {5, 0.15f}, {6, 0.15f}, {0, 0.1f},  {7, 0.1f}};

// The level multiplier grows by one step per upgrade, but the damage multiplier jumps from 1 to
// 1.4 at the first upgrade and stays there. Each kind must start at level 0 although the kinds
// before it were raised to 4, so kinds 0 and 7 have levels of their own too.
TEST_F(GameDataTest, EachUpgradeRaisesTheLevelByOneUpToFour) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(GameData::GetMultiplierFC(c.kind), c.step);
        EXPECT_EQ(GameData::GetLevelMultiplierFC(c.kind), 1.0f);
        EXPECT_EQ(GameData::GetLevelIndex(c.kind), 0);
        EXPECT_EQ(GameData::GetMultiplierDamage(c.kind), 1.0f);
        for (int level = 1; level <= 4; ++level) {
            GameData::AddLevelFC(c.kind);
            EXPECT_EQ(GameData::GetLevelIndex(c.kind), level);
            // The expected value is computed here in floating point, hence the tolerance. For kind
            // 4 at level 4 it is 1 + 4 x 0.08 = 1.32.
            EXPECT_NEAR(GameData::GetLevelMultiplierFC(c.kind), 1 + level * c.step, 1e-5);
            EXPECT_EQ(GameData::GetMultiplierDamage(c.kind), 1.4f);
        }
    }
    // The key is this exact text followed by the kind number. Changing its spelling would lose the
    // levels players have already saved.
    EXPECT_NEAR(store().GetFloat("FireCrackerrrr1"), 1.6f, 1e-5);
    EXPECT_NEAR(store().GetFloat("FireCrackerrrr4"), 1.32f, 1e-5);
}

// Single-precision sums of the steps drift (three steps of 0.15 make 1.4499999); what is stored
// is the multiplier as a designer writes it.
TEST_F(GameDataTest, TheStoredMultiplierIsTheSumAsWritten) {
    struct Case {
        int kind, upgrades;
        float stored;
    };
    for (const Case& c : {Case{1, 3, 1.45f}, Case{1, 4, 1.6f}, Case{2, 3, 1.3f}, Case{4, 3, 1.24f},
                          Case{4, 4, 1.32f}, Case{6, 2, 1.3f}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.upgrades << " upgrades");
        // Kinds 1 and 4 come up twice, so the multiplier is put back to 1, which is level 0.
        store().SetFloat("FireCrackerrrr" + std::to_string(c.kind), 1);
        for (int i = 0; i < c.upgrades; ++i) GameData::AddLevelFC(c.kind);
        // Exact on purpose: a tolerance like the one in the previous test would hide the drift
        // this test is about.
        EXPECT_EQ(store().GetFloat("FireCrackerrrr" + std::to_string(c.kind)), c.stored);
        EXPECT_EQ(GameData::GetLevelIndex(c.kind), c.upgrades);
    }
    // A value slightly below 1.45 still counts as level 3. The next upgrade must store exactly
    // 1.6f, without carrying the old drift along.
    store().SetFloat("FireCrackerrrr1", 1.4499999f);  // stored by an earlier version
    GameData::AddLevelFC(1);
    EXPECT_EQ(store().GetFloat("FireCrackerrrr1"), 1.6f);
}

// The fifth upgrade must leave the multiplier and the level as they were and leave a message in
// the log.
TEST_F(GameDataTest, UpgradeBeyondTheTopLevelIsRefused) {
    for (int i = 0; i < 4; ++i) GameData::AddLevelFC(3);
    float top = GameData::GetLevelMultiplierFC(3);
    log::ClearCaptured();
    GameData::AddLevelFC(3);
    EXPECT_EQ(GameData::GetLevelMultiplierFC(3), top);
    EXPECT_EQ(GameData::GetLevelIndex(3), 4);
    EXPECT_NE(logText().find("AddLevelFC"), std::string::npos);
    EXPECT_EQ(GameData::GetLevelIndex(2), 0);  // other kinds are untouched
}

// Whatever is stored, the level stays within 0 to 4. NaN, both infinities and values below 1 read
// as level 0, so positive infinity does not count as a very high level. A finite value that is too
// large, 1e30, is cut to the top multiplier 1.6.
TEST_F(GameDataTest, CorruptStoredMultiplierStaysWithinTheLevels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float stored;
        float multiplier;
        int level;
        bool warns;
    };
    // The last two rows are in range and give no warning. 1.2 lies between the steps 1.15 and 1.3:
    // it counts as level 1, yet the multiplier is returned as stored.
    const Case cases[] = {
        {nan, 1.0f, 0, true},  {inf, 1.0f, 0, true},   {-inf, 1.0f, 0, true},  {-3.0f, 1.0f, 0, true},
        {0.5f, 1.0f, 0, true}, {1e30f, 1.6f, 4, true}, {1.2f, 1.2f, 1, false}, {1.3f, 1.3f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        log::ClearCaptured();
        store().SetFloat("FireCrackerrrr1", c.stored);
        EXPECT_NEAR(GameData::GetLevelMultiplierFC(1), c.multiplier, 1e-5);
        EXPECT_EQ(GameData::GetLevelIndex(1), c.level);
        EXPECT_EQ(GameData::GetMultiplierDamage(1), c.level == 0 ? 1.0f : 1.4f);
        EXPECT_EQ(logText().find("FireCrackerrrr1") != std::string::npos, c.warns) << logText();
    }
}

// --- Names and board figures.

TEST_F(GameDataTest, FirecrackerNameFallsBackToLightning) {
    // Unknown numbers take the last name here, whereas SetInformation::getInformationFC falls back
    // to the minigun table. The two fallbacks differ, so a bad kind number can pair one kind's
    // name with another's figures.
    const std::pair<int, const char*> cases[] = {{1, "MINIGUN"},   {2, "SLOW"},      {3, "LASER"},
                                                 {4, "ROCKET"},    {5, "BURN FIRE"}, {6, "LIGHTNING"},
                                                 {0, "LIGHTNING"}, {7, "LIGHTNING"}, {-1, "LIGHTNING"}};
    for (const auto& [index, name] : cases) EXPECT_EQ(GameData::GetNameFC(index), name) << index;
}

TEST_F(GameDataTest, BoardFiguresAreStoredUnderTheEnemyNameAndReadBackByKind) {
    // Has to run first: the lookups below read figures from the store.
    InformationEnemy::StoreAllKinds();
    struct Case {
        int index;
        const char* name;
        // Differs from `index` where the kind number is unknown: 0, 19 and -4 all read the record
        // of kind 16.
        int storedIndex;
        float heart, speedMove, timeBurn;
    };
    const Case cases[] = {
        {1, "ROBOT SOLDIER", 1, 60, 6, 15},          {6, "AIR-MONSTER", 6, 888, 8, 48},
        {12, "BULLDOZER DESTROY", 12, 45000, 6, 56}, {15, "X-HEADQUARTER", 15, 150000, 6, 50},
        {16, "B-MEGADESTROY", 16, 200000, 6, 30},    {17, "SHIP GUARD", 17, 4000, 6, 0},
        {18, "ULTRA CARRIER", 18, 68000, 6, 0},      {0, "B-MEGADESTROY", 16, 200000, 6, 30},
        {19, "B-MEGADESTROY", 16, 200000, 6, 30},    {-4, "B-MEGADESTROY", 16, 200000, 6, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        InformationEnemy info = GameData::GetInformationEnemy(c.index);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.index, c.storedIndex);
        EXPECT_EQ(info.heart, c.heart);
        EXPECT_EQ(info.speedMove, c.speedMove);
        EXPECT_EQ(info.timeBurn, c.timeBurn);
    }
    // The name is appended with no separator.
    EXPECT_EQ(store().GetFloat("heartROBOT SOLDIER"), 60);
    // Each figure has its own key, made of the field name and the enemy name. The index is stored
    // as an integer under "enemyIndex", the others as floats.
    EXPECT_EQ(store().GetFloat("speedMoveAIR-MONSTER"), 8);
    EXPECT_EQ(store().GetFloat("timeBurnMF-BATTLE TANK"), 26);
    EXPECT_EQ(store().GetInt("enemyIndexULTRA CARRIER"), 18);
}

// The name comes from the kind number and needs no stored data. The index is read from the store,
// so it is 0 here and not the 3 that was asked for.
TEST_F(GameDataTest, BoardFiguresNeverStoredReadAsZero) {
    InformationEnemy info = GameData::GetInformationEnemy(3);
    EXPECT_EQ(info.name, "APC-CARRIER");
    EXPECT_EQ(info.index, 0);
    EXPECT_EQ(info.heart, 0);
    EXPECT_EQ(info.speedMove, 0);
    EXPECT_EQ(info.timeBurn, 0);
}

// --- Special maps and addresses.

TEST_F(GameDataTest, GiftMapRangeFollowsTheHighestUnlockedMapOfTheDifficulty) {
    struct Case {
        int levelGcoin;
        const char* mapMaxKey;
        int mapMax;
        int lo, hi;  // both drawn
    };
    // The wider range starts at map 11: a highest map of 10 still draws from 2 to 18, and 11 draws
    // from 10 to 48. Progress counts only under the key of the difficulty in force, so MapMax at
    // 30 changes nothing for factor 2.
    const Case cases[] = {
        {1, nullptr, 0, 2, 18},      {1, "MapMax", 10, 2, 18}, {1, "MapMax", 11, 10, 48},
        {2, nullptr, 0, 2, 18},      {2, "MapMax", 30, 2, 18}, {2, "MapMax_2", 11, 10, 48},
        {3, "MapMax_3", 40, 10, 48},
    };
    World world;
    // A fixed seed keeps the draws the same from run to run.
    world.random().Seed(1234);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levelGcoin) + " " + std::to_string(c.mapMax));
        // Rows with a null key need a store that holds no map progress at all.
        store().DeleteAll();
        if (c.mapMaxKey) store().SetInt(c.mapMaxKey, c.mapMax);
        CurrentPlay::levelGcoin = c.levelGcoin;
        // Both start outside any expected range, so the first draw replaces them.
        int lo = 1000, hi = -1000;
        // Enough draws to hit both ends, which the checks below require. With 39 equally likely
        // maps, the chance of missing a given end would be about e to the power of -78.
        for (int i = 0; i < 3000; ++i) {
            int map = GameData::GetMapGift();
            lo = std::min(lo, map);
            hi = std::max(hi, map);
        }
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

// A stored setting replaces the built-in address completely and is returned unchanged.
TEST_F(GameDataTest, StorePageAddressIsASettingWithADefault) {
    EXPECT_NE(GameData::linkShareAndroid().find("https://"), std::string::npos);
    store().SetString("linkShareAndroid", "https://example.org/tallowfort2");
    EXPECT_EQ(GameData::linkShareAndroid(), "https://example.org/tallowfort2");
}

}  // namespace
}  // namespace tf
