// Frame overhead of the engine itself: ticks, pending scheduled calls and running sequences.
#include <benchmark/benchmark.h>

#include "platform/engine.h"

namespace {

// The load each benchmark object puts on a frame: an Update tick, a delayed call found by name,
// and a sequence that runs only where it is started.
struct Ticker : tf::ComponentT<Ticker, tf::Behaviour> {
    int ticks = 0;
    // BM_EngineFrame passes this same string to Invoke, so the two spellings must match.
    void Awake() override { BindMethod("Ping", &Ticker::Ping); }
    void Update() override { ++ticks; }
    void Ping() { ++ticks; }
    // Has no exit, so a started sequence stays live and the load does not shrink as iterations
    // pass.
    tf::Task Loop() {
        for (;;) {
            co_await tf::NextFrame();
            co_await tf::WaitSeconds(0.001f);  // an enemy's step rhythm
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    tf::EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = true;
    tf::Engine engine(c);
    std::vector<Ticker*> tickers;
    for (int i = 0; i < 1000; ++i) {
        auto* t = engine.world().CreateObject("t" + std::to_string(i))->AddComponent<Ticker>();
        t->Invoke("Ping", 1e6f);  // pending, never due during the run
        tickers.push_back(t);
    }
    // Only the first 200 objects run a sequence, against 1000 updates and 1000 pending calls.
    for (int i = 0; i < 200; ++i)
        tickers[static_cast<size_t>(i)]->StartCoroutine(tickers[static_cast<size_t>(i)]->Loop());
    // Runs before the timed loop, which keeps first-frame work out of the figure.
    engine.RunFrames(10);
    for (auto _ : state) engine.RunFrame();
    state.counters["scheduled"] = static_cast<double>(engine.world().pendingScheduledCalls());
    state.counters["sequences"] = static_cast<double>(engine.world().runningSequences());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
