// Level start of the roads: a three-road map gets its 60 copies and every curve is built.
// Goal: the 63 curves of a three-road map, copies included, in under 10 ms.
#include <benchmark/benchmark.h>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "roads/road_curve.h"
#include "roads/road_set_builder.h"
#include "roads/round_controller.h"

namespace {

// Three winding roads of about 27 units each (some 3,500 positions per curve) across a field of
// about 11 x 6 units: a busy map.
tf::RoadSetSpec ThreeRoadMap() {
    tf::RoadSetSpec layout;
    layout.roads = {
        {{{-5.6f, 2.6f},
          {-3.5f, 2.4f},
          {-2.5f, 0.2f},
          {-4, -1.5f},
          {-1.5f, -2.4f},
          {0.5f, -0.5f},
          {-0.5f, 1.8f},
          {2, 2.4f},
          {3.5f, 0.5f},
          {2.5f, -1.8f},
          {5.6f, -2.2f}}},
        {{{-5.6f, -2.8f},
          {-3, -2.6f},
          {-2, -0.5f},
          {-3.6f, 1.2f},
          {-1.2f, 2.6f},
          {1, 1},
          {0, -1.2f},
          {2.2f, -2.6f},
          {4.2f, -1},
          {3, 1.4f},
          {5.6f, 2.4f}}},
        {{{0, 3.2f},
          {1.5f, 2},
          {-1.5f, 1.2f},
          {-3.2f, 0},
          {-1.5f, -1.2f},
          {2, -0.4f},
          {4, 0.8f},
          {4.4f, -1.6f},
          {1.5f, -2.2f},
          {-1, -2.8f},
          {-4, -3.2f}}},
    };
    return layout;
}

// One whole level start: the road-set object made from data, then its first tick.
void BM_RoadSetLevelStart(benchmark::State& state) {
    const tf::RoadSetSpec layout = ThreeRoadMap();
    double positions = 0;
    for (auto _ : state) {
        tf::World world;
        tf::BuildRoadSet(world, nullptr, layout, false);
        world.BeginFrame(tf::GameTime::kFrameSeconds);
        world.RunStartsAndUpdates();
        positions = 0;
        for (int i = 0; i < 63; ++i)
            positions += static_cast<double>(tf::RoundController::GetPointOnRoad(i)->size());
        benchmark::DoNotOptimize(positions);
    }
    state.counters["positions"] = positions;
}
BENCHMARK(BM_RoadSetLevelStart)->Unit(benchmark::kMillisecond);

// One curve of the map on its own, without any scene objects.
void BM_RoadCurve(benchmark::State& state) {
    const std::vector<tf::Vec3> points = ThreeRoadMap().roads[0].points;
    double positions = 0;
    for (auto _ : state) {
        const tf::RoadCurve curve = tf::BuildRoadCurve(points, tf::kRoadSpacing);
        positions = static_cast<double>(curve.points->size());
        benchmark::DoNotOptimize(curve.points->data());
    }
    state.counters["positions"] = positions;
}
BENCHMARK(BM_RoadCurve)->Unit(benchmark::kMicrosecond);

}  // namespace
