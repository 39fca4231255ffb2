// Shared by the wave tests: a live map of straight roads with a wave controller over test
// enemies, the calls it makes through its seams recorded, and helpers to read the field.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "enemies/wave_setup.h"
#include "enemy_test_fixture.h"
#include "roads/road_set_builder.h"

namespace tf::enemy_testing {

// A road of about 10 units across the field at height y.
inline RoadSpec Road(float y, bool isSea = false) {
    return RoadSpec{{{-5, y, 0}, {0, y + 0.5f, 0}, {5, y, 0}}, isSea, -1};
}
inline RoadSetSpec LandRoads(int count = 3) {
    RoadSetSpec layout;
    for (int r = 0; r < count; ++r) layout.roads.push_back(Road(2.0f - 2.0f * static_cast<float>(r)));
    return layout;
}

inline LisParaInWave Wave(std::initializer_list<ParameterSortEnemy> entries) {
    return {entries};
}
// `waves` waves of one entry each: `count` enemies of kind 1, 1.2 s apart.
inline WaveTable SameWaves(int waves, int count) {
    WaveTable table;
    for (int w = 0; w < waves; ++w) table.parameterMap.push_back(Wave({{1, count, 1.2f}}));
    return table;
}

inline WaveSetup WavesOf(WaveTable table) {
    WaveSetup setup;
    setup.dataMap = std::move(table);
    return setup;
}

class WaveTest : public EnemyTest {
  protected:
    // Kind k's template "Kind<k>" pays 10 x k; the boats "Boat0", "Boat1" pay 100 and 101. They
    // walk one position a cycle, so they are on a road for about 40 s.
    static EnemySpec KindSpec(int kind) {
        EnemySpec s = TestEnemySpec("Kind" + std::to_string(kind));
        s.getMoney = 10 * kind;
        s.speedMove = 2;
        return s;
    }
    static EnemySpec BoatSpec(int n) {
        EnemySpec s = TestEnemySpec("Boat" + std::to_string(n));
        s.isBoat = true;
        s.getMoney = 100 + n;
        s.speedMove = 2;
        return s;
    }

    // A live map "Map" with the road set `roads` and a wave controller over `kinds` enemy
    // templates and `boats` boat templates; the seams record into `calls`.
    EnemyMoveController& MakeMap(WaveSetup setup, const RoadSetSpec& roads = LandRoads(), int kinds = 2,
                                 int boats = 0) {
        for (int k = 1; k <= kinds; ++k) {
            RegisterEnemyTemplate(world(), KindSpec(k));
            setup.gameObjectMove.push_back("Kind" + std::to_string(k));
        }
        for (int b = 0; b < boats; ++b) {
            RegisterEnemyTemplate(world(), BoatSpec(b));
            setup.obj_Sea.push_back("Boat" + std::to_string(b));
        }
        GameObject* map = world().CreateObject("Map");
        BuildRoadSet(world(), map, roads, false);
        EnemyMoveController& waves = AddEnemyMoveController(world(), *map, setup);
        waves.seams.textureButtonWaveOnOff = [this](const std::string& type) {
            calls.push_back("button " + type);
        };
        waves.seams.takeIsClickWave = [this] { return std::exchange(clickWave, false); };
        waves.seams.resetDirectionEnemy = [this] { calls.push_back("indicators reset"); };
        waves.seams.setDirectionEnemy = [this](Vec3) { ++entries; };
        return waves;
    }

    // The live enemies, in release order.
    std::vector<Enemy*> Alive(const EnemyMoveController& waves) const {
        std::vector<Enemy*> out;
        for (auto& child : waves.GetObjParentEnemy()->children()) out.push_back(child->GetComponent<Enemy>());
        return out;
    }
    void KillAll(const EnemyMoveController& waves) {
        for (Enemy* e : Alive(waves)) e->LossHeartEnemy(1e9f);
    }
    // The level's end-panel calls, "Win" or "Fail".
    std::vector<std::string>& EndCalls(GameController& level) {
        level.seams.buttonWinPauseFail = [this](const std::string& type) { ends.push_back(type); };
        return ends;
    }

    std::vector<std::string> calls;
    std::vector<std::string> ends;
    bool clickWave = false;
    int entries = 0;
};

}  // namespace tf::enemy_testing
