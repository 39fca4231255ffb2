// The connectivity probe never holds a frame up: map 1's Play scene runs frame after frame while
// the libcurl probe asks a local server that answers, a closed port, and a server that accepts
// the connection and never answers (given up after the probe's 5 s). Reported per address: the
// game seconds until the answer reached the game (answer_s, with the answer in online) and the
// longest frame meanwhile (max_frame_ms; the goal is under 20 ms, answers within 6 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "../tests/online/local_http_server.h"
#include "bench_world.h"
#include "online/connectivity.h"
#include "online/online_objects.h"
#include "platform/services/connectivity_probe.h"
#include "play/play_scene.h"
#include "progress/settings_access.h"

namespace {

using tf::test::LocalHttpServer;

enum Target { answering, closedPort, silent };

std::string Address(Target target, const LocalHttpServer& fine, const LocalHttpServer& mute) {
    switch (target) {
        case answering:
            return fine.url();
        case closedPort:
            return "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/";
        case silent:
            return mute.url();
    }
    return "";
}

void BM_FramesWhileProbing(benchmark::State& state) {
    LocalHttpServer fine;
    LocalHttpServer mute(LocalHttpServer::Mode::silent);
    const auto probe = tf::MakeCurlProbe();
    tf::ScopedService<tf::HttpProbe> installed(*probe);
    tf::Engine engine(bench::Quiet());
    engine.settings().SetString("OnlineProbeAddress",
                                Address(static_cast<Target>(state.range(0)), fine, mute));
    tf::CreateOnlineServiceObjects(engine.world());
    tf::RegisterPlayScene(engine.world());
    tf::WriteSetting(tf::keys::Map(), 1);
    engine.world().LoadScene(tf::kPlayScene);
    engine.RunFrames(2);
    tf::Connectivity& connectivity = *tf::Connectivity::instance;

    double maxFrameMs = 0, answerSeconds = 0;
    bool online = false;
    for (auto _ : state) {
        connectivity.CheckInternet();
        const double start = engine.world().time().time();
        while (!connectivity.isCheckInternetFinish) {
            const auto before = std::chrono::steady_clock::now();
            engine.RunFrame();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - before;
            maxFrameMs = std::max(maxFrameMs, took.count());
            // Headless frames run faster than real time; a player's frames come 1/60 s apart.
            std::this_thread::sleep_until(before + std::chrono::microseconds(16667));
        }
        answerSeconds = engine.world().time().time() - start;
        online = connectivity.isInternet;
    }
    state.counters["answer_s"] = answerSeconds;
    state.counters["online"] = online ? 1 : 0;
    state.counters["max_frame_ms"] = maxFrameMs;
}
BENCHMARK(BM_FramesWhileProbing)
    ->ArgName("answering0_closed1_silent2")
    ->Arg(answering)
    ->Arg(closedPort)
    ->Arg(silent)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
