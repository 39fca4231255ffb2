// What the benchmarks' worlds share: an engine without video, sound or a settings file, and the
// game's part of one frame (ticks, scheduled calls, sequences) in the engine's order.
#pragma once

#include "platform/engine.h"

namespace bench {

inline tf::EngineConfig Quiet() {
    tf::EngineConfig c;
    c.noVideo = true;
    c.mute = true;
    c.memorySettings = true;
    return c;
}

inline void GameFrame(tf::World& world) {
    world.BeginFrame(tf::GameTime::kFrameSeconds);
    world.RunStartsAndUpdates();
    world.RunScheduledCalls();
    world.ResumeSequences();
    world.ResumeEndOfFrame();
    world.EndFrame();
}

}  // namespace bench
