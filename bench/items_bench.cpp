// The items that hit many enemies at once, each over a crowded field: an air strike's salvo over
// 300 enemies and a destroy-all's sweep over 500. Goal: every frame of the strike or the sweep
// within one 60 Hz frame (16.7 ms). Each iteration times the whole engine frame, contacts and
// blasts included, frame by frame, and reports its worst frame as the iteration's time
// ("worst frame" in the table); "frames" counts the frames the strike or sweep took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_world.h"

#include "enemies/enemy.h"
#include "enemies/enemy_template.h"
#include "items/air_strike_carrier.h"
#include "items/item_design.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/strike_plane.h"
#include "items/sweep_mover.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/render/picture_library.h"
#include "progress/settings_access.h"

namespace {

constexpr long long kGiveUpFrames = 3000;

class CrowdField {
  public:
    CrowdField() : engine_(bench::Quiet()) {
        tf::log::SetQuiet(true);
        tf::World& world = engine_.world();
        bench::RegisterBenchEnemy(world);
        tf::WriteSetting(tf::keys::Map(), 4);
        world.CreateObject("GameController")->AddComponent<tf::GameController>();
        tf::RegisterItemTemplates(world, tf::ItemDesign{});
    }
    ~CrowdField() { tf::log::SetQuiet(false); }

    // `n` enemies in a grid of `columns` columns, `step` apart, centred on `centre`.
    void Crowd(int n, int columns, float step, tf::Vec3 centre) {
        tf::World& world = engine_.world();
        const int rows = (n + columns - 1) / columns;
        for (int i = 0; i < n; ++i) {
            const tf::Vec3 at =
                centre + tf::Vec3{(static_cast<float>(i % columns) - (columns - 1) / 2.0f) * step,
                                  (static_cast<float>(i / columns) - (rows - 1) / 2.0f) * step, 0};
            world.Instantiate(*world.Template("BenchEnemy"), at);
        }
        engine_.RunFrames(2);
    }
    tf::Engine& engine() { return engine_; }

    // Runs frames until `done`, timing each; the worst frame in seconds and the frame count.
    template <class Done>
    std::pair<double, int> WorstFrameUntil(Done done) {
        double worst = 0;
        int frames = 0;
        while (!done() && frames < kGiveUpFrames) {
            const auto start = std::chrono::steady_clock::now();
            engine_.RunFrame();
            worst = std::max(worst,
                             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++frames;
        }
        return {worst, frames};
    }

  private:
    tf::Engine engine_;
};

void BM_AirStrikeSalvoOver300Enemies(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        CrowdField field;
        field.Crowd(300, 20, 0.12f, {1, 1, 0});  // 2.4 x 1.8 units: the whole salvo lands in it
        tf::World& world = field.engine().world();
        tf::GameObject* root = world.Instantiate(*world.Template(tf::items::kHudAirStrikeTemplate));
        auto* carrier = root->GetComponent<tf::AirStrikeCarrier>();
        tf::GameObject* plane = carrier->fireCreackObject.Get();
        const tf::Vec3 target{1, 1, 0};
        plane->SetPosition(
            tf::AirStrikeCarrier::PosFlightAppear(target, carrier->mapBackgroundHeigh, world.random()));
        plane->SetRotation(tf::AirStrikeCarrier::HeadingTowards(plane->position(), target));
        tf::Handle<tf::StrikePlane> fly(plane->GetComponent<tf::StrikePlane>());
        fly->posWhenClickUp = target;
        plane->SetActive(true);
        const auto [worst, n] =
            field.WorstFrameUntil([&] { return !fly || !fly->gameObject()->activeSelf(); });
        state.SetIterationTime(worst);
        frames = n;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_AirStrikeSalvoOver300Enemies)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_DestroyAllOver500Enemies(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        CrowdField field;
        field.Crowd(500, 50, 0.2f, {0, 0, 0});  // across the field, ten deep
        tf::World& world = field.engine().world();
        tf::GameObject* root =
            world.Instantiate(*world.Template(tf::items::TemplateName(tf::NameItem::item5)));
        tf::GameObject* wall = root->FindChild(tf::items::kDestroyAllName);
        const auto [worst, n] = field.WorstFrameUntil([&] { return !wall->activeSelf(); });
        state.SetIterationTime(worst);
        frames = n;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DestroyAllOver500Enemies)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
