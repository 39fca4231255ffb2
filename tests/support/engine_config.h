// The engine most tests run on: silent, settings in memory, and no drawing backend unless the test
// saves pictures.
#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace tf::test {

inline EngineConfig QuietEngine(uint64_t seed = EngineConfig{}.seed, bool video = false) {
    EngineConfig c;
    c.noVideo = !video;
    c.mute = true;
    c.memorySettings = true;
    c.seed = seed;
    return c;
}

}  // namespace tf::test
