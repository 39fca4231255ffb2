// The information board's enemy page opens within one 60 Hz frame (16 ms): from its tab's tap to
// the page filled (the names lit, the picture chosen, the figures read from the store).
#include <benchmark/benchmark.h>

#include "bench_world.h"
#include "firecrackers/information_board.h"
#include "firecrackers/information_board_buttons.h"
#include "play/play_scene.h"
#include "progress/settings_access.h"

namespace {

using namespace tf;

// The Play scene of map 2 with the board open on its firecracker page.
struct BoardScene {
    BoardScene() : engine(bench::Quiet()) {
        RegisterPlayScene(engine.world());
        WriteSetting(keys::MapMax(1), 2);
        WriteSetting(keys::Map(), 2);
        engine.world().LoadScene(kPlayScene);
        engine.RunFrames(3);
        BoardOpenButton::instance->ShowBoardInformation();
        engine.RunFrames(30);
        enemyTab = engine.world().Find("TabEnemy")->GetComponent<BoardTabButton>();
        firecrackerTab = engine.world().Find("TabFirecracker")->GetComponent<BoardTabButton>();
    }
    Engine engine;
    BoardTabButton* enemyTab = nullptr;
    BoardTabButton* firecrackerTab = nullptr;
};

void BM_BoardEnemyPageOpens(benchmark::State& state) {
    BoardScene scene;
    for (auto _ : state) {
        scene.enemyTab->DisplayInformation();
        state.PauseTiming();
        scene.firecrackerTab->DisplayInformation();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BoardEnemyPageOpens)->Unit(benchmark::kMicrosecond);

}  // namespace
