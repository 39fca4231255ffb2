// Runs frames of a bare world (no engine) in the engine's phase order. `services` runs where
// the engine steps physics and sound, after the ticks, scheduled calls and sequences.
#pragma once

#include <functional>

#include "platform/core/world.h"

namespace tf::test {

inline void StepWorld(World& world, int frames = 1, const std::function<void()>& services = {}) {
    for (int i = 0; i < frames; ++i) {
        world.BeginFrame(GameTime::kFrameSeconds);
        world.RunStartsAndUpdates();
        world.RunScheduledCalls();
        world.ResumeSequences();
        if (services) services();
        world.ResumeEndOfFrame();
        world.EndFrame();
    }
}

}  // namespace tf::test
