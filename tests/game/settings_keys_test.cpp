// The settings keys: exact spellings per difficulty, the values an absent key reads, and what
// stored values of the wrong type or out of range read as.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "progress/settings_access.h"
#include "progress/settings_keys.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;

// Key builders return a name with its default, and ReadSetting looks that name up in the current
// store and returns the stored value, a clamped one or the default. The names are compared with
// literals because a value is found by its exact name: one changed letter would leave stored
// progress unread. The captured log is checked too: out-of-range and non-finite values must be
// named in it, while absent keys and large balances must leave it empty. Cases that expect a
// message clear the log first, so an earlier one cannot satisfy them.
class SettingsKeysTest : public ProgressTest {};

TEST_F(SettingsKeysTest, ProgressKeysCarryTheDifficultySuffixInItsOwnForm) {
    struct Case {
        // A plain function pointer, so the table's lambdas can capture nothing; those for
        // NumberStar fix its first argument inside.
        std::string (*key)(int L);
        const char* normal;
        const char* hard;
        const char* veryHard;
    };
    // The number of a star key comes before the suffix, as in NumberStar7_2. The mission target
    // takes its digit without an underscore, SetMapTargetttt2, so one suffix rule for all the keys
    // would break it.
    const Case cases[] = {
        {[](int L) { return keys::MapMax(L).name; }, "MapMax", "MapMax_2", "MapMax_3"},
        {[](int L) { return keys::NumberStar(7, L).name; }, "NumberStar7", "NumberStar7_2", "NumberStar7_3"},
        {[](int L) { return keys::NumberStar(12, L).name; }, "NumberStar12", "NumberStar12_2",
         "NumberStar12_3"},
        {[](int L) { return keys::MissionTarget(L).name; }, "SetMapTargetttt", "SetMapTargetttt2",
         "SetMapTargetttt3"},
        {[](int L) { return keys::Won(L).name; }, "Wined", "Wined_2", "Wined_3"},
        {[](int L) { return keys::StarMission(L).name; }, "starMission", "starMission_2", "starMission_3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.key(1), c.normal);
        EXPECT_EQ(c.key(2), c.hard);
        EXPECT_EQ(c.key(3), c.veryHard);
    }
}

TEST_F(SettingsKeysTest, DifficultyFactorOutsideItsRangeIsClampedWithAWarning) {
    // Below 1 the factor becomes 1 and above 3 it becomes 3, however far outside the range it was.
    const std::pair<int, int> cases[] = {{0, 1}, {-5, 1}, {4, 3}, {INT_MAX, 3}};
    for (const auto& [given, used] : cases) {
        log::ClearCaptured();
        EXPECT_EQ(keys::DifficultyFactor(given), used) << given;
        EXPECT_NE(logText().find(std::to_string(given)), std::string::npos) << logText();
    }
    // The builders clamp too: 9 is taken as 3, which picks both the MapMax_3 name and its default
    // of 2.
    EXPECT_EQ(keys::MapMax(0).name, "MapMax");
    EXPECT_EQ(keys::MapMax(9).name, "MapMax_3");
    EXPECT_EQ(keys::MapMax(9).def, 2);
}

TEST_F(SettingsKeysTest, AbsentKeysReadTheirDefaults) {
    struct IntCase {
        keys::IntKey key;
        const char* name;
        int def;
    };
    // A default can depend on the difficulty: MapMax reads 1 at normal but 2 at the two harder
    // ones. The negative defaults, -1 and -10, keep an absent key apart from a stored 0. A time
    // record's name starts with its field, so the hour and year of one record differ only in
    // front.
    const IntCase ints[] = {
        {keys::Map(), "Map", 1},
        {keys::MapMax(1), "MapMax", 1},
        {keys::MapMax(2), "MapMax_2", 2},
        {keys::MapMax(3), "MapMax_3", 2},
        {keys::NumberStar(3, 1), "NumberStar3", 0},
        {keys::NumberStar(3, 2), "NumberStar3_2", 0},
        {keys::MissionTarget(1), "SetMapTargetttt", -1},
        {keys::MissionTarget(3), "SetMapTargetttt3", -1},
        {keys::Won(2), "Wined_2", 0},
        {keys::StarMission(1), "starMission", -10},
        {keys::StarMission(3), "starMission_3", -10},
        {keys::Coin(), "Coin", 0},
        {keys::ItemCount(NameItem::item1), "item1", 0},
        {keys::ItemCount(NameItem::item8), "item8", 0},
        {keys::GiftItem(5), "GiftItem5", 0},
        {keys::EnemyIndex("KING TANK"), "enemyIndexKING TANK", 0},
        {keys::FirstItem6(), "FirstItem6", 0},
        {keys::Item7First(), "Item7First", 1},
        {keys::Item8First(), "Item8First", 1},
        {keys::SoundNormal(), "SoundNormal", 1},
        {keys::SoundTrack(), "SoundTrack", 1},
        {keys::CheckBugSound111(), "CheckBugSound111", 1},
        {keys::NumberDisplayRate(), "NumberDisplayRate", 0},
        {keys::TimeRecord(keys::TimeField::hour, keys::kRecordTimeTarget), "hourtimeTarget123432", 0},
        {keys::TimeRecord(keys::TimeField::date, keys::kRecordTimeSetEvent), "datestr_idTimeSetEvent", 0},
        {keys::TimeRecord(keys::TimeField::second, keys::kRecordTimeRemain), "secondtimeRemain123332", 0},
        {keys::TimeRecord(keys::TimeField::year, keys::kRecordTimeTarget), "yeartimeTarget123432", 0},
        {keys::UserScore(), "userScore", 0},
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(ReadSetting(c.key), c.def) << c.name;
    }
    struct FloatCase {
        keys::FloatKey key;
        const char* name;
        float def;
    };
    const FloatCase floats[] = {
        {keys::FirecrackerMultiplier(4), "FireCrackerrrr4", 1},
        {keys::EnemyHeart("SHIP GUARD"), "heartSHIP GUARD", 0},
        {keys::EnemySpeedMove("SHIP GUARD"), "speedMoveSHIP GUARD", 0},
        {keys::EnemyTimeBurn("SHIP GUARD"), "timeBurnSHIP GUARD", 0},
        {keys::DeltaTimeStable(), "DentaTimeStable", -1},
        {keys::DisWithP1(), "DisWithP1", 1},
    };
    for (const FloatCase& c : floats) {
        EXPECT_EQ(c.key.name, c.name);
        EXPECT_EQ(ReadSetting(c.key), c.def) << c.name;
    }
    for (const keys::StringKey& key : {keys::LevelMap(), keys::UserName(), keys::UserID()})
        EXPECT_EQ(ReadSetting(key), "") << key.name;
    EXPECT_EQ(keys::LevelMap().name, "LevelMap");
    EXPECT_EQ(keys::UserName().name, "userName");
    EXPECT_EQ(keys::UserID().name, "userID");
    // An absent key is a normal state, so none of the reads above may log anything.
    EXPECT_TRUE(logText().empty()) << logText();
}

TEST_F(SettingsKeysTest, OutOfRangeStoredValuesReadClampedAndNamed) {
    struct Case {
        keys::IntKey key;
        int stored;
        int read;
    };
    // A value goes to the nearest bound, not to the default: 0 for MapMax_2 reads 1 although its
    // default is 2. NumberStar tops out at 5, so 9 and 99 both read 5, and GiftItem at 2, so 7
    // reads 2.
    const Case cases[] = {
        {keys::Map(), -4, 1},
        {keys::Map(), 0, 1},
        {keys::MapMax(1), -1, 1},
        {keys::MapMax(2), 0, 1},
        {keys::NumberStar(3, 1), 9, 5},
        {keys::NumberStar(3, 3), -2, 0},
        {keys::GiftItem(1), 7, 2},
        {keys::GiftItem(1), -1, 0},
        {keys::NumberStar(1, 1), 99, 5},
        {keys::Coin(), -500, 0},
        {keys::ItemCount(NameItem::item3), -3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.name + " = " + std::to_string(c.stored));
        log::ClearCaptured();
        store().SetInt(c.key.name, c.stored);
        EXPECT_EQ(ReadSetting(c.key), c.read);
        // The quotes around the name keep a longer key from matching, such as NumberStar3_2 for
        // NumberStar3.
        EXPECT_NE(logText().find("\"" + c.key.name + "\""), std::string::npos) << logText();
        EXPECT_EQ(store().GetInt(c.key.name), c.stored);  // reading never rewrites the stored value
    }
}

// Balances and counts have no upper bound: the largest stays as stored.
TEST_F(SettingsKeysTest, BalancesAndCountsHaveNoUpperBound) {
    const std::pair<keys::IntKey, int> cases[] = {{keys::Coin(), INT_MAX},
                                                  {keys::ItemCount(NameItem::item3), INT_MAX}};
    for (const auto& [key, stored] : cases) {
        store().SetInt(key.name, stored);
        EXPECT_EQ(ReadSetting(key), stored) << key.name;
    }
    EXPECT_TRUE(logText().empty()) << logText();
}

// Stored values are not converted: the text 7 does not read as the number 7, nor 5.5 as 5. The
// stored values are chosen so that a conversion would give something other than the default.
TEST_F(SettingsKeysTest, ValueOfTheWrongTypeReadsTheDefault) {
    store().SetString("Map", "abc");
    store().SetFloat("Coin", 5.5f);
    store().SetString("SetMapTargetttt2", "7");
    store().SetInt("userName", 3);
    store().SetString("DentaTimeStable", "0.5");
    EXPECT_EQ(ReadSetting(keys::Map()), 1);
    EXPECT_EQ(ReadSetting(keys::Coin()), 0);
    EXPECT_EQ(ReadSetting(keys::MissionTarget(2)), -1);
    EXPECT_EQ(ReadSetting(keys::UserName()), "");
    EXPECT_EQ(ReadSetting(keys::DeltaTimeStable()), -1);
}

TEST_F(SettingsKeysTest, NonFiniteStoredFloatReadsTheDefault) {
    // NaN compares false with every number, so a range check made of two comparisons would let it
    // through. Infinity must read the default as well, not the edge of a range.
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        log::ClearCaptured();
        store().SetFloat("DentaTimeStable", stored);
        EXPECT_EQ(ReadSetting(keys::DeltaTimeStable()), -1);
        EXPECT_NE(logText().find("DentaTimeStable"), std::string::npos) << logText();
    }
}

TEST_F(SettingsKeysTest, WithoutAStoreProgressIsKeptInMemory) {
    // Only the current store is taken away; store() still reaches the fixture's own, which lets
    // the last line check that the write did not land there.
    SettingsStore::SetCurrent(nullptr);
    EXPECT_EQ(ReadSetting(keys::StarMission(2)), -10);
    keys::IntKey key{"progressTestWithoutStore", 0};
    WriteSetting(key, 42);
    EXPECT_EQ(ReadSetting(key), 42);
    EXPECT_FALSE(store().HasKey(key.name));
}

}  // namespace
}  // namespace tf
