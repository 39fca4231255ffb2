// One frame of a map's waves: the wave controller and 500 live enemies walking their roads.
// Goal: under 0.5 ms for the game's part of the frame (behaviour ticks, scheduled calls and timed
// sequences). The whole engine frame, trigger contacts of the 500 colliders included, is measured
// next to it.
#include <benchmark/benchmark.h>

#include "bench_world.h"

#include "enemies/enemy_move_controller.h"
#include "enemies/enemy_template.h"
#include "enemies/wave_setup.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/picture_library.h"
#include "progress/settings_access.h"
#include "roads/road_set_builder.h"

namespace {

constexpr int kEnemies = 500;
constexpr int kRoads = 25;

// Parallel roads 30 units long, 1.5 apart, so that enemies on neighbouring roads do not touch.
tf::RoadSetSpec ParallelRoads() {
    tf::RoadSetSpec layout;
    for (int r = 0; r < kRoads; ++r) {
        const float y = 1.5f * static_cast<float>(r);
        layout.roads.push_back({{{-15, y, 0}, {0, y + 0.3f, 0}, {15, y, 0}}, false, -1});
    }
    return layout;
}

// The bonus map playing one wave of 500 enemies, each on a road of its own drawing, started
// 0.036 s apart (so about 0.9 s apart on each road), all of them out on the roads.
class WaveField {
  public:
    WaveField() : engine_(bench::Quiet()) {
        tf::log::SetQuiet(true);
        tf::World& world = engine_.world();
        bench::RegisterBenchEnemy(world);

        tf::WriteSetting(tf::keys::Map(), 50);
        world.CreateObject("GameController")->AddComponent<tf::GameController>();
        tf::GameObject* map = world.CreateObject("Map");
        tf::BuildRoadSet(world, map, ParallelRoads(), false);
        tf::WaveSetup setup;
        setup.gameObjectMove = {"BenchEnemy"};
        tf::LisParaInWave wave;
        wave.lisEnemySortInWave.push_back({1, kEnemies, 0.284f});
        setup.dataMap.parameterMap.push_back(wave);
        waves_ = &tf::AddEnemyMoveController(world, *map, setup);
        engine_.RunFrame();
        waves_->CallWave();
        while (waves_->numberEnemyInWave > 0) engine_.RunFrame();
        engine_.RunFrames(10);
    }
    ~WaveField() { tf::log::SetQuiet(false); }

    tf::Engine& engine() { return engine_; }
    int alive() const { return waves_->AliveEnemies(); }

    // The game's part of one frame, in the engine's order.
    void GameFrame() { bench::GameFrame(engine_.world()); }

  private:
    tf::Engine engine_;
    tf::EnemyMoveController* waves_ = nullptr;
};

void BM_WaveFrameOf500Enemies(benchmark::State& state) {
    WaveField field;
    for (auto _ : state) field.GameFrame();
    state.counters["alive"] = field.alive();
}
BENCHMARK(BM_WaveFrameOf500Enemies)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_EngineFrameOf500Enemies(benchmark::State& state) {
    WaveField field;
    for (auto _ : state) field.engine().RunFrame();
    state.counters["alive"] = field.alive();
}
BENCHMARK(BM_EngineFrameOf500Enemies)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
