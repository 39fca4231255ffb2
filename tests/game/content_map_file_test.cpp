// Broken map fixtures, one per format fault and one per content rule: each is reported with its
// JSON path and reason, and nothing else is wrong with it.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "content_test_support.h"
#include "enemies/enemies_data.h"
#include "play/load_map.h"

namespace tf {
namespace {

using content_testing::Fixture;
using content_testing::HasProblem;

using BrokenCase = content_testing::BrokenFixture;

// Feeds faulty map files to the map reader and checks what it reports. ReadCheckedMap gets enemy
// data as well as the map, since rules such as the range of enemySort depend on the kinds;
// ReadMapFile covers the format without it. SmallEnemies reads its fixture on the first call and
// hands out the same object afterwards, so the tests share it and must not need it changed. Format
// faults and rule faults run as two parameterised suites, and the valid fixtures at the end show
// that the checks also let good maps through.
const EnemyData& SmallEnemies() {
    static const EnemyData data = ReadEnemiesFile(Fixture("enemies_small.json"));
    return data;
}

class ContentMapFormat : public ::testing::TestWithParam<BrokenCase> {};

// A format fault must leave data empty as well as being reported, so a caller that tests
// has_value() cannot go on with a half-read map.
TEST_P(ContentMapFormat, ReportsThePathAndReasonAndReadsNoMap) {
    const BrokenCase& c = GetParam();
    const MapFile map = ReadCheckedMap(Fixture(c.file), SmallEnemies());
    EXPECT_FALSE(map.data.has_value());
    // Has to be an ASSERT: front() on an empty vector is undefined, so the test must end here when
    // nothing was reported.
    ASSERT_EQ(map.problems.size(), 1u) << testing::PrintToString(map.problems);
    const std::string& p = map.problems.front();
    // rfind with start position 0 looks at the beginning alone, which makes it a starts-with test.
    // Unlike HasProblem it does not ask for ": " after the path, because a problem about the whole
    // file carries no path.
    EXPECT_EQ(p.rfind(std::string(c.path), 0), 0u) << p;
    EXPECT_NE(p.find(c.reason), std::string::npos) << p;
}

INSTANTIATE_TEST_SUITE_P(
    ContentFixtures, ContentMapFormat,
    ::testing::Values(
        BrokenCase{"format_not_json.json", "", "is not valid JSON"},
        BrokenCase{"format_not_object.json", "", "must hold one JSON object"},
        BrokenCase{"no_such_map.json", "", "cannot be read"},
        BrokenCase{"format_missing_roads.json", "roads", "missing"},
        BrokenCase{"format_unknown_key.json", "speed", "unknown key"},
        BrokenCase{"format_bad_bool.json", "roads[0].isSea", "must be true or false (got \"yes\")"},
        BrokenCase{"format_point_shape.json", "roads[0].points[1]", "must be a point [x, y] (got [1])"},
        BrokenCase{"format_whole_number.json", "parameterMap[0].lisEnemySortInWave[0].numberEnemy",
                   "must be a whole number (got 2.5)"},
        BrokenCase{"format_zero_enemies.json", "parameterMap[0].lisEnemySortInWave[0].numberEnemy",
                   "must be a number from 1 to 100000 (got 0)"},
        BrokenCase{"format_short_interval.json", "parameterMap[0].lisEnemySortInWave[0].timeAppearEnemy",
                   "must be a number from 0.25 to 60 (got 0.1)"},
        BrokenCase{"format_theme.json", "scenery.theme", "must be one of"},
        BrokenCase{"format_epsilon.json", "epsilon", "must be a number from 0.02 to 1 (got 0)"},
        BrokenCase{"format_speed_color.json", "night.speedColor", "must be a number from 0.001 to 1 (got 0)"},
        BrokenCase{"format_road_no_points.json", "roads[0]", "needs \"points\" or a shared \"holder\""},
        BrokenCase{"format_water_outline.json", "scenery.water[0]", "an outline needs 3 points or more"},
        BrokenCase{"format_camera_rect.json", "cameraRect.halfHeight", "must be a number from 0.01"},
        BrokenCase{"format_passer_kind.json", "passingScenery[0].kind", "must be \"Cart\" or \"Birds\""},
        BrokenCase{"format_land_size.json", "lands[0].size", "must be a positive width and height"}));

TEST(ContentMapFormatAll, EveryIndependentFaultOfAFileIsReportedInOnePass) {
    // Read without enemy data, since the three faults are a wrong type, a fraction and an unknown
    // key, which are matters of format. The count of 3 proves that the reader goes on after the
    // first fault; HasProblem searches the whole list, so the order of the problems is left open.
    const MapFile map = ReadMapFile(Fixture("format_several.json"));
    EXPECT_EQ(map.problems.size(), 3u) << testing::PrintToString(map.problems);
    EXPECT_TRUE(HasProblem(map.problems, "roads[0].isSea", "must be true or false"));
    EXPECT_TRUE(
        HasProblem(map.problems, "parameterMap[0].lisEnemySortInWave[0].numberEnemy", "whole number"));
    EXPECT_TRUE(HasProblem(map.problems, "speed", "unknown key"));
}

// Deep enough to run any recursive walk out of stack: refused with one problem before parsing.
TEST(ContentMapFormatAll, AFileNested20000LevelsDeepIsOneProblem) {
    const std::string path = ::testing::TempDir() + "tallowfort_deep_map.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before ReadMapFile opens it. A named stream would still be open then, perhaps with text
    // in its buffer. The braces add one level to the 20000 brackets, far beyond the limit of 100.
    std::ofstream(path) << "{\"roads\": " << std::string(20000, '[') << std::string(20000, ']') << "}";
    const MapFile map = ReadMapFile(path);
    EXPECT_FALSE(map.data.has_value());
    ASSERT_EQ(map.problems.size(), 1u) << testing::PrintToString(map.problems);
    // Compared as a whole, not by fragment: the message stands without a path in front.
    EXPECT_EQ(map.problems.front(), "is nested more than 100 levels deep");
    std::remove(path.c_str());
}

// Uses the same row type as ContentMapFormat but is a class of its own, because rows are
// instantiated per suite and would otherwise run through the other suite's check too.
class ContentMapRules : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentMapRules, ReportsThePathAndReasonAndRefusesTheMap) {
    const BrokenCase& c = GetParam();
    const MapFile map = ReadCheckedMap(Fixture(c.file), SmallEnemies());
    EXPECT_FALSE(map.data.has_value());
    // An EXPECT is enough here, as HasProblem copes with an empty list and prints what it was
    // given.
    EXPECT_EQ(map.problems.size(), 1u) << testing::PrintToString(map.problems);
    EXPECT_TRUE(HasProblem(map.problems, c.path, c.reason));
}

// These files are well-formed but break a rule of play. JSON indexes count from 0 while enemySort
// counts from 1: the small enemy set has two land kinds, so 1 and 2 are accepted, 19 is out of
// range, and 3 falls on a boat and gets the extra hint. A row that depends on the enemy data
// changes its message when enemies_small.json changes.
INSTANTIATE_TEST_SUITE_P(
    ContentFixtures, ContentMapRules,
    ::testing::Values(
        BrokenCase{"rule_not_automatic.json", "isTurnAutomatic", "never be won"},
        BrokenCase{"rule_bonus.json", "isMapBonus", "only the bonus map"},
        BrokenCase{"rule_no_roads.json", "roads", "at least one road"},
        BrokenCase{"rule_sea_road0.json", "roads[0].isSea", "road 0 must be a land road"},
        BrokenCase{"rule_two_sea.json", "roads[2].isSea", "a second sea road (roads[1] is one)"},
        BrokenCase{"rule_holder_missing.json", "roads[0].holder", "2 is not one of the 0 holders"},
        BrokenCase{"rule_short_holder.json", "holders[0]", "needs 2 control points or more"},
        BrokenCase{"rule_one_point.json", "roads[0].points", "needs 2 control points or more"},
        BrokenCase{"rule_point_outside.json", "roads[0].points[1]", "(6, 0.6) is outside the field"},
        BrokenCase{"rule_level_stretch.json", "roads[0].points[1]", "exactly level with or above"},
        BrokenCase{"rule_entry_inside.json", "roads[0].points[0]", "the entry (-3, 1) is not at the edge"},
        BrokenCase{"rule_base_outside.json", "roads[0].points[2]",
                   "the base (4.9, -0.3) is outside the view"},
        BrokenCase{"rule_short_road.json", "roads[0].points", "it needs more than 4.68"},
        BrokenCase{"rule_no_spots.json", "buildSpots", "at least one build spot"},
        BrokenCase{"rule_camera_rect_low.json", "cameraRect.halfHeight",
                   "lower than the default view on a 4:3 screen"},
        BrokenCase{"rule_camera_rect_narrow.json", "cameraRect.halfWidth", "narrower than the default view"},
        BrokenCase{"rule_spot_on_road.json", "buildSpots[0]", "(-1.5, 0.6) is on roads[0]"},
        BrokenCase{"rule_spot_outside_view.json", "buildSpots[0]", "does not lie wholly inside the view"},
        BrokenCase{"rule_spots_overlap.json", "buildSpots[1]", "overlaps buildSpots[0]"},
        BrokenCase{"rule_no_waves.json", "parameterMap", "at least one wave"},
        BrokenCase{"rule_empty_wave.json", "parameterMap[0].lisEnemySortInWave", "at least one entry"},
        BrokenCase{"rule_kind_range.json", "parameterMap[1].lisEnemySortInWave[0].enemySort",
                   "19 is not an enemy kind (1..2)"},
        BrokenCase{"rule_boat_in_wave.json", "parameterMap[0].lisEnemySortInWave[0].enemySort",
                   "3 is not an enemy kind (1..2); boats come by themselves"},
        BrokenCase{"rule_kind_twice.json", "parameterMap[0].lisEnemySortInWave[2].enemySort",
                   "kind 1 is already in this wave (entry 0)"},
        BrokenCase{"rule_pool_limit.json", "parameterMap", "kind 1 is released 600 times"},
        BrokenCase{"rule_subway_outside.json", "subways[0]", "reaches outside the field"},
        BrokenCase{"rule_land_road_missing.json", "lands[0].roadIndex", "1 is not one of the 1 landRoads"},
        BrokenCase{"rule_land_swing.json", "lands[0].turn.angleMax", "must lie between 4"},
        BrokenCase{"rule_land_spin.json", "lands[0].turn.rotateVelocityMin",
                   "must be below rotateVelocityMax"},
        BrokenCase{"rule_land_spot_off.json", "lands[0].buildSpots[0]", "does not lie wholly on the land"},
        BrokenCase{"rule_cart_sea.json", "passingScenery[0].kind", "a cart may pick the sea road"}));

TEST(ContentMapRulesBoats, ASeaRoadNeedsTwoBoatKinds) {
    const EnemyData oneBoat = ReadEnemiesFile(Fixture("enemies_one_boat.json"));
    // An enemy file with one boat is valid by itself; the need for two comes from the map's sea
    // road, so it must surface in the map's problems and not here.
    ASSERT_TRUE(oneBoat.problems.empty()) << testing::PrintToString(oneBoat.problems);
    const MapFile map = ReadCheckedMap(Fixture("map_valid_sea.json"), oneBoat);
    EXPECT_EQ(map.problems.size(), 1u) << testing::PrintToString(map.problems);
    EXPECT_TRUE(
        HasProblem(map.problems, "roads[1].isSea", "needs 2 boat kinds in the enemy data (it has 1)"));
    // The same map with the small enemy set passes, which shows that the refusal above came from
    // the number of boats and not from the map.
    EXPECT_TRUE(ReadCheckedMap(Fixture("map_valid_sea.json"), SmallEnemies()).data.has_value());
}

TEST(ContentMapRulesBoats, TheValidFixturesPass) {
    for (const char* file : {"map_valid.json", "map_valid_sea.json", "map_valid_followers.json"}) {
        const MapFile map = ReadCheckedMap(Fixture(file), SmallEnemies());
        EXPECT_TRUE(map.data.has_value()) << file << testing::PrintToString(map.problems);
    }
}

TEST(ContentMapFollowers, LandsAndSceneryAreReadWithTheirDefaults) {
    const MapFile map = ReadCheckedMap(Fixture("map_valid_followers.json"), SmallEnemies());
    // Must stop the test on failure, because dereferencing an empty optional below is undefined.
    // The size checks that follow guard the indexing in the same way.
    ASSERT_TRUE(map.data.has_value()) << testing::PrintToString(map.problems);
    const MapData& m = *map.data;
    ASSERT_EQ(m.landRoads.size(), 1u);
    EXPECT_EQ(m.landRoads[0].size(), 3u);
    ASSERT_EQ(m.lands.size(), 3u);
    EXPECT_TRUE(m.lands[0].isMove);
    EXPECT_FLOAT_EQ(m.lands[0].speedMove, 0.5f);
    EXPECT_EQ(m.lands[0].buildSpots.size(), 1u);
    EXPECT_FALSE(m.lands[1].isMove);
    // Zero is what a turn without angleMax reads as, and it means endless spinning; lands[2] gives
    // 80 and so swings.
    EXPECT_FLOAT_EQ(m.lands[1].turn.angleMax, 0) << "no angleMax: it spins";
    EXPECT_FLOAT_EQ(m.lands[2].turn.angleMax, 80);
    // Compared with a default-built MapLand rather than a number, so the test still holds when the
    // default changes. The passer's speed below is checked the same way.
    EXPECT_FLOAT_EQ(m.lands[2].size.x, MapLand{}.size.x);
    ASSERT_EQ(m.passingScenery.size(), 2u);
    EXPECT_EQ(m.passingScenery[0].kind, PasserKind::Birds);
    EXPECT_EQ(m.passingScenery[1].kind, PasserKind::Cart);
    EXPECT_FLOAT_EQ(m.passingScenery[1].speedMove, MapPasser{}.speedMove);
}

}  // namespace
}  // namespace tf
