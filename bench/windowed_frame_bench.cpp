// A whole windowed frame (logic, drawing and present) of map 1 in the middle of a busy wave,
// unpaced: items per second is the frame rate that machine can hold. Arguments: the window's
// height (1280 x 720 or 1920 x 1080) and the renderer (0: SDL's software renderer, 1: the
// accelerated one SDL picks, as the game does). Needs a display: run the benchmark under
// xvfb-run with a screen as large as the window.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/autoplay.h"
#include "enemies/enemy_move_controller.h"
#include "level/game_controller.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "play/play_scene.h"
#include "progress/settings_access.h"

namespace {

constexpr int kBusyEnemies = 15;  // enemies on the field that make a wave busy
constexpr long long kGiveUpFrames = 20000;

tf::EngineConfig Window(int height) {
    tf::EngineConfig c;
    c.headless = false;
    c.fps = 0;
    c.mute = true;
    c.memorySettings = true;
    c.windowWidth = height * 16 / 9;
    c.windowHeight = height;
    return c;
}

void BM_WindowedBusyWaveFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    const bool software = state.range(1) == 0;
    if (software)
        setenv("SDL_RENDER_DRIVER", "software", 1);
    else
        unsetenv("SDL_RENDER_DRIVER");
    tf::log::SetQuiet(true);
    {
        tf::Engine engine(Window(static_cast<int>(state.range(0))));
        if (software != (engine.renderer().drawing() == "software"))
            state.SetLabel("drawing with " + engine.renderer().drawing());
        tf::World& world = engine.world();
        tf::RegisterPlayScene(world);
        tf::WriteSetting(tf::keys::Map(), 1);
        tf::GameObject* bot = world.CreateObject("AutoplayBot");
        world.DontDestroyOnLoad(bot);
        bot->AddComponent<tf::app::AutoplayBot>()->idle = false;
        world.LoadScene(tf::kPlayScene);
        world.EndFrame();
        // Play until the field is busy: a late wave with many enemies on the roads.
        for (long long f = 0; f < kGiveUpFrames; ++f) {
            engine.RunFrame();
            const tf::EnemyMoveController* waves = tf::EnemyMoveController::instance.Get();
            if (waves && waves->turnIndex > 3 && waves->AliveEnemies() >= kBusyEnemies) break;
        }
        const tf::EnemyMoveController* waves = tf::EnemyMoveController::instance.Get();
        state.counters["enemies"] = waves ? waves->AliveEnemies() : 0;
        for (auto _ : state) engine.RunFrame();
        state.SetItemsProcessed(state.iterations());
    }
    tf::log::SetQuiet(false);
}
BENCHMARK(BM_WindowedBusyWaveFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->UseRealTime()
    ->ArgsProduct({{720, 1080}, {0, 1}});

}  // namespace
