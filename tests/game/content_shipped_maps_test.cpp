// The shipped maps as a set: each is playable, and together they bring the features and the
// rising difficulty the campaign needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content_test_support.h"
#include "enemies/enemy_rules.h"
#include "play/load_map.h"

namespace tf {
namespace {

using content_testing::DataDir;

constexpr int kShippedMaps = 50;  // 49 regular maps and the bonus map
constexpr int kFirstTen = 10;     // the maps that bring in the enemy kinds
constexpr int kBonusMap = 50;

std::vector<MapData> ShippedMaps() {
    const EnemyData enemies = ReadEnemiesFile(EnemiesDataPath(DataDir()));
    std::vector<MapData> maps;
    for (int n = 1; n <= kShippedMaps; ++n) {
        MapFile map = ReadCheckedMap(MapFilePath(DataDir(), n), enemies, SlotOfMap(n));
        EXPECT_TRUE(map.problems.empty())
            << MapFilePath(DataDir(), n) << testing::PrintToString(map.problems);
        if (map.data) maps.push_back(std::move(*map.data));
    }
    return maps;
}

// The set drops repeats, so a kind sent in several waves counts once.
std::set<int> KindsOf(const MapData& map) {
    std::set<int> kinds;
    for (const LisParaInWave& wave : map.waves.parameterMap)
        for (const ParameterSortEnemy& e : wave.lisEnemySortInWave) kinds.insert(e.enemySort);
    return kinds;
}

// Those on moving or turning ground count too.
TEST(ContentShippedMaps, EveryMapHasEightToEighteenBuildSpots) {
    for (const MapData& map : ShippedMaps()) {
        size_t spots = map.buildSpots.size();
        for (const MapLand& land : map.lands) spots += land.buildSpots.size();
        EXPECT_GE(spots, 8u) << map.title;
        EXPECT_LE(spots, 18u) << map.title;
    }
}

TEST(ContentShippedMaps, OnlyTheLastIsTheBonusMap) {
    const std::vector<MapData> maps = ShippedMaps();
    ASSERT_EQ(maps.size(), static_cast<size_t>(kShippedMaps));
    for (size_t i = 0; i < maps.size(); ++i)
        EXPECT_EQ(maps[i].isMapBonus, static_cast<int>(i) + 1 == kBonusMap) << maps[i].title;
}

// Each map is its own layout: no two share a road, and no two share a title.
TEST(ContentShippedMaps, NoTwoMapsShareARoadOrATitle) {
    const std::vector<MapData> maps = ShippedMaps();
    std::set<std::vector<std::pair<float, float>>> roads;
    std::set<std::string> titles;
    for (const MapData& map : maps) {
        EXPECT_TRUE(titles.insert(map.title).second) << map.title;
        for (size_t r = 0; r < map.roads.size(); ++r) {
            if (map.roads[r].isSea) continue;  // the sea lanes follow the shore they are drawn for
            std::vector<std::pair<float, float>> points;
            for (Vec2 p : map.ControlPoints(r)) points.emplace_back(p.x, p.y);
            EXPECT_TRUE(roads.insert(points).second) << map.title << " roads[" << r << "]";
        }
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

TEST(ContentShippedMaps, EachOfTheFirstTenBringsInANewKindAndMoreEnemies) {
    std::vector<MapData> maps = ShippedMaps();
    ASSERT_EQ(maps.size(), static_cast<size_t>(kShippedMaps));
    maps.resize(kFirstTen);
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
    EXPECT_EQ(seen.size(), 16u) << "every land kind appears by the tenth map";
}

// After the first ten the campaign rises steadily: every regular map releases at least as many
// enemies as the one before it, and brings at least as much health as the game scales it, except
// where the scaling itself steps up and the waves' top kind steps back to meet it.
TEST(ContentShippedMaps, TheLaterMapsRiseWithoutAStepBack) {
    const std::vector<MapData> maps = ShippedMaps();
    ASSERT_EQ(maps.size(), static_cast<size_t>(kShippedMaps));
    const EnemyData enemies = ReadEnemiesFile(EnemiesDataPath(DataDir()));
    int lastCount = 0;
    double lastHealth = 0;
    for (int n = kFirstTen + 1; n < kBonusMap; ++n) {
        const MapData& map = maps[static_cast<size_t>(n - 1)];
        int count = 0;
        double health = 0;
        for (const LisParaInWave& wave : map.waves.parameterMap) {
            count += EnemiesInWave(wave);
            for (const ParameterSortEnemy& e : wave.lisEnemySortInWave)
                health += static_cast<double>(e.numberEnemy) *
                          ScaledHealth(enemies.kinds[static_cast<size_t>(e.enemySort - 1)].heart, n, 1);
        }
        EXPECT_GE(count, lastCount) << "map " << n << " " << map.title;
        if (ScaledHealth(1000, n, 1) == ScaledHealth(1000, n - 1, 1)) {
            EXPECT_GE(health, lastHealth) << "map " << n << " " << map.title;
        }
        lastCount = count;
        lastHealth = health;
    }
}

}  // namespace
}  // namespace tf
