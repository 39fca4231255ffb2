// The wave table's pool sizes and problems, and the rules that choose roads and boats.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/maps/wave_table.h"
#include "enemies/wave_roads.h"

namespace tf {
namespace {

LisParaInWave Wave(std::initializer_list<ParameterSortEnemy> entries) {
    return {entries};
}

// Kind 1 is released 3 + 4 times in wave 1 and once in wave 2, so its pool is 8; kind 2 gets 2 + 5
// = 7. Kind 3 adds up to 600 and is cut to kMaxPooledPerKind. The second argument is the number of
// templates and fixes the length of the result.
TEST(WaveTable, PoolHoldsEveryEnemyTheTableReleasesEvenAKindListedTwiceInAWave) {
    WaveTable table;
    table.parameterMap = {
        Wave({{1, 3, 1.2f}, {2, 2, 1.2f}, {1, 4, 1.2f}}),
        Wave({{2, 5, 1}, {1, 1, 1}}),
        Wave({{3, 200, 1}, {3, 200, 1}, {3, 200, 1}}),
    };
    EXPECT_EQ(PoolSizes(table, 3), (std::vector<int>{8, 7, kMaxPooledPerKind}));
    EXPECT_EQ(PoolSizes(table, 2), (std::vector<int>{8, 7}));  // kinds beyond the templates: not pooled
}

TEST(WaveTable, EnemiesOfAWaveCountEveryEntry) {
    EXPECT_EQ(EnemiesInWave(Wave({{1, 3, 1}, {2, 2, 1}, {1, 4, 1}})), 9);
    // A negative count adds nothing instead of being subtracted: -3 and 2 give 2, not -1.
    EXPECT_EQ(EnemiesInWave(Wave({{1, -3, 1}, {2, 2, 1}})), 2);
}

TEST(WaveTable, ProblemsNameTheWaveTheEntryAndTheValue) {
    WaveTable table;
    table.parameterMap = {
        Wave({{0, 3, 1}, {2, -1, 1}, {1, 2, NAN}}),
        Wave({}),
        Wave({{2, 600, 0.5f}}),
    };
    // With two templates, kinds 1 and 2 are valid. The problems of waves and entries come first,
    // in table order and numbered from 1; the totals per kind follow, since they need the whole
    // table.
    const std::vector<std::string> problems = WaveTableProblems(table, 2);
    const std::string expected[] = {
        "wave 1, entry 1: enemySort 0 is not one of the 2 enemy templates (1..2)",
        "wave 1, entry 2: numberEnemy -1 is negative",
        "wave 1, entry 3: timeAppearEnemy nan is not a time of 0 s or more",
        "wave 2 has no entries",
        "kind 2: the waves release 600 enemies; the pool holds at most 500",
    };
    EXPECT_EQ(problems, std::vector<std::string>(std::begin(expected), std::end(expected)));
    EXPECT_EQ(WaveTableProblems({}, 1), std::vector<std::string>{"the wave table has no waves"});
    WaveTable sound;
    sound.parameterMap = {Wave({{1, 3, 1.2f}})};
    EXPECT_TRUE(WaveTableProblems(sound, 1).empty());
}

// Three roads of 21 curves; road 1 the sea road (flat curves 21..41).
WaveRoads SeaInTheMiddle() {
    // The values are the number of roads, the curves per road, and the first and last curve of the
    // sea road. Road r owns the curves 21r to 21r + 20, so road 1 owns 21 to 41.
    return {3, 21, 21, 41};
}

TEST(WaveRoads, SeaRoadIsFoundByItsFlatIndices) {
    const WaveRoads roads = SeaInTheMiddle();
    EXPECT_FALSE(roads.IsSea(0));
    EXPECT_TRUE(roads.IsSea(1));
    EXPECT_FALSE(roads.IsSea(2));
    EXPECT_EQ(roads.FirstLandRoad(), 0);
    // Curves 0 to 20 make road 0 the sea, so the first land road is 1. When that is the only road,
    // -1 says there is no land road.
    EXPECT_EQ((WaveRoads{2, 21, 0, 20}.FirstLandRoad()), 1);
    EXPECT_EQ((WaveRoads{1, 21, 0, 20}.FirstLandRoad()), -1);
    // A range that matches no road's curves means the map has no sea road.
    EXPECT_FALSE((WaveRoads{3, 21, -10, -10}.IsSea(0)));
}

TEST(WaveRoads, CurvesAreVariantsOfTheRoad) {
    const WaveRoads roads = SeaInTheMiddle();
    // The fixed seed makes the run repeatable. Road 2 starts at curve 2 x 21 = 42 and ends at 62,
    // and 2000 draws over 21 curves are plenty to meet each of them.
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(roads.RandomCurve(2, random));
    EXPECT_EQ(seen.size(), 21u);
    EXPECT_EQ(*seen.begin(), 42);
    EXPECT_EQ(*seen.rbegin(), 62);
}

TEST(WaveRoads, EarlyWavesTradeAnUnluckySeaRoadForTheLastLandRoad) {
    const WaveRoads roads{2, 21, 21, 41};  // road 1 is the sea road
    int keptSea = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        Random random(seed);
        RoadMemory memory;
        const int road = FirstRoadOfWave(roads, memory, 1, 8, false, random);
        EXPECT_EQ(road, 0) << "wave 1 never starts at sea";
        RoadMemory later;
        // The same seed gives wave 3 the same draws as wave 1, and the separate memory keeps the
        // first call from influencing the second.
        Random again(seed);
        if (FirstRoadOfWave(roads, later, 3, 8, false, again) == 1) {
            ++keptSea;
            EXPECT_EQ(later.roadSea, 1);
        }
    }
    // Of 400 seeds about 100 are expected to keep the sea; the bounds leave 40 on each side, so
    // they test the odds without depending on exact draws.
    EXPECT_GT(keptSea, 60);  // about a quarter: sea drawn (1/2), then kept (1/2)
    EXPECT_LT(keptSea, 140);
}

TEST(WaveRoads, FallbackIsALandRoadWhenRoadZeroIsTheSea) {
    const WaveRoads roads{2, 21, 0, 20};  // road 0 is the sea road
    for (uint64_t seed = 0; seed < 100; ++seed) {
        Random random(seed);
        RoadMemory memory;  // roadLand starts at 0, the sea road
        EXPECT_EQ(FirstRoadOfWave(roads, memory, 1, 8, false, random), 1);
        EXPECT_EQ(memory.roadLand, 1);
    }
}

TEST(WaveRoads, WaveButtonAvoidsTheLastLandRoad) {
    const WaveRoads roads{3, 21, -10, -10};
    for (uint64_t seed = 0; seed < 200; ++seed) {
        Random random(seed);
        RoadMemory memory;
        // No road is sea here, so with road 1 remembered as the last land road the answer has to
        // be 0 or 2.
        memory.roadLand = 1;
        EXPECT_NE(FirstRoadOfWave(roads, memory, 7, 8, true, random), 1);
    }
}

TEST(WaveRoads, EnemiesDrawTheirOwnRoadLateInTheMapAndEarlierOnLaterMaps) {
    struct Case {
        int map, firstWave;  // the first t (of 8) at which enemies draw their own road
    };
    // Maps 12 and 13, and 28 and 29, stand on either side of a step, so a limit that is off by one
    // map shows up. The loop also asks for t = 9, one past the 8 waves, where the answer has to
    // stay true.
    for (const Case& c :
         {Case{1, 7}, Case{12, 7}, Case{13, 5}, Case{28, 5}, Case{29, 3}, Case{41, 2}, Case{50, 1}}) {
        SCOPED_TRACE(c.map);
        for (int t = 1; t <= 9; ++t) EXPECT_EQ(EnemyDrawsOwnRoad(8, t, c.map), t >= c.firstWave) << "t " << t;
    }
}

TEST(WaveRoads, BoatTemplateNeverLeavesTheList) {
    for (uint64_t seed = 0; seed < 300; ++seed) {
        Random random(seed);
        // 3 x 8 / 5 is 4.8, so wave 2 lies before the limit and wave 6 after it.
        EXPECT_EQ(BoatTemplate(2, 8, 3, random), 0);  // before 3N/5: the ordinary boat
        const int late = BoatTemplate(6, 8, 3, random);
        EXPECT_TRUE(late >= 0 && late < 3);
        EXPECT_EQ(BoatTemplate(6, 8, 1, random), 0);  // one template: never [1, 1)
        // An empty list also gives 0, so the result alone doesn't prove that a template exists.
        EXPECT_EQ(BoatTemplate(6, 8, 0, random), 0);
    }
}

TEST(WaveRoads, AfterABoatTheSeaRoadIsKeptWhileTheWaveHasFewBoats) {
    // Land road 0 and sea road 1 are remembered, so the calls below can return to either.
    RoadMemory memory{0, 1};
    Random random(5);
    int sea = 0;
    // In wave 4 the limit is 1.5 x 4 = 6 boats, and 2 is below it. Two thirds of 300 draws is 200,
    // with 40 allowed on each side.
    for (int i = 0; i < 300; ++i) sea += RoadAfterRelease(0, memory, true, 0, 4, 2, random) == 1;
    EXPECT_GT(sea, 160);  // two in three
    EXPECT_LT(sea, 240);
    // The limit itself counts as too many: 6 is not less than 6, so the enemies go back to the
    // remembered land road 0.
    EXPECT_EQ(RoadAfterRelease(1, memory, true, 0, 4, 6, random), 0);     // 6 boats: not fewer than 1.5 t
    EXPECT_EQ(RoadAfterRelease(1, memory, true, 0, 1, 0, random), 0);     // wave 1: back to land
    EXPECT_EQ(RoadAfterRelease(2, memory, false, 456, 4, 0, random), 2);  // a land enemy, little money: kept
    EXPECT_EQ(RoadAfterRelease(2, RoadMemory{}, true, 999, 4, 0, random), 2);  // no sea road used yet
}

}  // namespace
}  // namespace tf
