// A bare world stepped frame by frame in the engine's phase order, without any services.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace tf::test {

class WorldTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.BeginFrame(GameTime::kFrameSeconds);
            world.RunStartsAndUpdates();
            world.RunScheduledCalls();
            world.ResumeSequences();
            world.ResumeEndOfFrame();
            world.EndFrame();
        }
    }
    World world;
};

}  // namespace tf::test
