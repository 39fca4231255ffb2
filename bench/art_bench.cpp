// Procedural art costs: the map background is painted once, at its first draw, and should take
// under about 150 ms at -O2 for a full 2048 x 960 map with three roads, water and spots; every
// enemy picture is painted once, on first use. Pictures wait to be painted until their pixels
// are read, so each case settles what it makes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/art/enemy_art.h"
#include "content/art/map_background.h"
#include "firecrackers/firecracker_art.h"
#include "platform/render/picture_library.h"

namespace {

tf::MapLook BusyMap(tf::TerrainTheme theme) {
    tf::MapLook m;
    m.theme = theme;
    tf::RoadLook winding;
    for (float x = -5.3f; x <= 5.3f; x += 0.0078f)  // dense, as road curves give them
        winding.points.push_back({x, 0.9f * std::sin(x * 1.3f) + 0.3f});
    tf::RoadLook zigzag;
    zigzag.points = {{-4.0f, 2.6f}, {-3.0f, 0.2f}, {-1.0f, 1.8f}, {1.0f, -0.8f}, {3.2f, 1.9f}, {5.3f, 1.0f}};
    tf::RoadLook lane;
    lane.sea = true;
    lane.points = {{-5.3f, -1.7f}, {0.0f, -1.9f}, {5.3f, -1.6f}};
    m.roads = {winding, zigzag, lane};
    m.water = {{{-6, -3.5f}, {-6, -1.1f}, {0, -1.3f}, {6, -1.0f}, {6, -3.5f}},
               {{3.4f, 1.3f}, {4.4f, 1.6f}, {4.2f, 2.2f}}};
    for (int i = 0; i < 12; ++i) m.buildSpots.push_back({-4.5f + i * 0.8f, i % 2 ? 1.4f : -0.6f});
    return m;
}

void BM_MapBackground(benchmark::State& state) {
    tf::MapLook look = BusyMap(static_cast<tf::TerrainTheme>(state.range(0)));
    for (auto _ : state) tf::RenderMapBackground(look)->Settle();
    state.counters["pixels"] = 2048.0 * 960.0;
}
BENCHMARK(BM_MapBackground)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_EnemyPictures(benchmark::State& state) {
    for (auto _ : state)
        for (int kind = 1; kind <= tf::art::kEnemyKinds; ++kind) tf::art::EnemyPicture(kind).Settle();
}
BENCHMARK(BM_EnemyPictures)->Unit(benchmark::kMillisecond);

// Every firecracker picture (six kinds at five levels, beams, markers, icons) built from scratch:
// the first Play scene of a run pays this once. Goal: under 60 ms.
void BM_FirecrackerPictures(benchmark::State& state) {
    for (auto _ : state) {
        tf::PictureLibrary library;
        tf::RegisterFirecrackerArt(library);
        for (const std::string& name : tf::FirecrackerArtNames()) library.Get(name)->Settle();
    }
}
BENCHMARK(BM_FirecrackerPictures)->Unit(benchmark::kMillisecond);

}  // namespace
