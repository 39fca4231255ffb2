// Start-up: a headless run builds the Play scene (map 1) without painting a picture, and a
// window's first frame paints what it shows together on worker threads. Goal for the whole
// headless start (process start to first frame, measured with the executable): under 150 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/art/map_background.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/picture_painter.h"
#include "play/play_scene.h"
#include "progress/settings_access.h"

namespace {

tf::EngineConfig Quiet() {
    tf::EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = true;
    return c;
}

// The Play scene of map 1 built and its first frame run, from a fresh engine each time (the
// picture library keeps what it has made, as a run's second scene would).
void BM_HeadlessPlaySceneStart(benchmark::State& state) {
    tf::log::SetQuiet(true);
    const uint64_t painted = tf::Picture::paintings();
    for (auto _ : state) {
        tf::Engine engine(Quiet());
        tf::World& world = engine.world();
        tf::RegisterPlayScene(world);
        tf::WriteSetting(tf::keys::Map(), 1);
        world.LoadScene(tf::kPlayScene);
        world.EndFrame();
        engine.RunFrame();
    }
    tf::log::SetQuiet(false);
    state.counters["paintings"] = static_cast<double>(tf::Picture::paintings() - painted);  // none
}
BENCHMARK(BM_HeadlessPlaySceneStart)->Unit(benchmark::kMillisecond);

// Six board-sized landscapes, as the Menu's board shows them, painted on `workers` threads
// besides the caller's: 0 is one a core.
void BM_PaintLandscapesTogether(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::shared_ptr<const tf::Picture>> lands;
        for (int i = 0; i < 6; ++i) {
            tf::MapLook look;
            look.world = {-5.12f, -2.4f, 10.24f, 4.8f};
            look.pixelsPerUnit = 150;
            look.theme = static_cast<tf::TerrainTheme>(i % 4);
            look.seed = static_cast<uint32_t>(101 + i);
            look.roads.push_back({{{-5.12f, 0.3f}, {0, -0.6f}, {5.12f, 0.8f}}, 0.5f, false});
            lands.push_back(tf::RenderMapBackground(look));
        }
        std::vector<const tf::Picture*> batch;
        for (const auto& land : lands) batch.push_back(land.get());
        tf::PaintTogether(batch, static_cast<unsigned>(state.range(0)));
    }
}
BENCHMARK(BM_PaintLandscapesTogether)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
