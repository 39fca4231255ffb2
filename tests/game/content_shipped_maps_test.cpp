// The shipped maps as a set: each is playable, and together they bring the features and the
// rising difficulty the campaign needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content_test_support.h"
#include "play/load_map.h"

namespace tf {
namespace {

using content_testing::DataDir;

constexpr int kShippedMaps = 10;

std::vector<MapData> ShippedMaps() {
    const EnemyData enemies = ReadEnemiesFile(EnemiesDataPath(DataDir()));
    std::vector<MapData> maps;
    for (int n = 1; n <= kShippedMaps; ++n) {
        MapFile map = ReadCheckedMap(MapFilePath(DataDir(), n), enemies);
        EXPECT_TRUE(map.problems.empty())
            << MapFilePath(DataDir(), n) << testing::PrintToString(map.problems);
        if (map.data) maps.push_back(std::move(*map.data));
    }
    return maps;
}

std::set<int> KindsOf(const MapData& map) {
    std::set<int> kinds;
    for (const LisParaInWave& wave : map.waves.parameterMap)
        for (const ParameterSortEnemy& e : wave.lisEnemySortInWave) kinds.insert(e.enemySort);
    return kinds;
}

TEST(ContentShippedMaps, EveryMapHasEightToFourteenBuildSpots) {
    for (const MapData& map : ShippedMaps()) {
        EXPECT_GE(map.buildSpots.size(), 8u) << map.title;
        EXPECT_LE(map.buildSpots.size(), 14u) << map.title;
    }
}

TEST(ContentShippedMaps, TheSetHasSeaRoadsSubwaysAndNight) {
    const std::vector<MapData> maps = ShippedMaps();
    auto any = [&](auto has) { return std::any_of(maps.begin(), maps.end(), has); };
    EXPECT_TRUE(any([](const MapData& m) {
        return std::any_of(m.roads.begin(), m.roads.end(), [](const MapRoad& r) { return r.isSea; });
    }));
    EXPECT_TRUE(any([](const MapData& m) { return !m.subways.empty(); }));
    EXPECT_TRUE(any([](const MapData& m) { return m.night.has_value(); }));
}

TEST(ContentShippedMaps, EachMapBringsInANewKindAndMoreEnemies) {
    const std::vector<MapData> maps = ShippedMaps();
    ASSERT_EQ(maps.size(), static_cast<size_t>(kShippedMaps));
    std::set<int> seen;
    int lastTotal = 0;
    for (const MapData& map : maps) {
        const std::set<int> kinds = KindsOf(map);
        EXPECT_TRUE(std::any_of(kinds.begin(), kinds.end(), [&](int k) { return !seen.count(k); }))
            << map.title << " brings in no new kind";
        seen.insert(kinds.begin(), kinds.end());
        int total = 0;
        for (const LisParaInWave& wave : map.waves.parameterMap) total += EnemiesInWave(wave);
        EXPECT_GT(total, lastTotal) << map.title;
        lastTotal = total;
    }
    EXPECT_EQ(seen.size(), 16u) << "every land kind appears by the last map";
}

TEST(ContentShippedMaps, WavesWithinAMapGrow) {
    for (const MapData& map : ShippedMaps()) {
        const auto& waves = map.waves.parameterMap;
        EXPECT_LT(EnemiesInWave(waves.front()), EnemiesInWave(waves.back())) << map.title;
    }
}

}  // namespace
}  // namespace tf
