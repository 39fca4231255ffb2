// A bare world stepped frame by frame in the engine's phase order, without any services.
#pragma once

#include "support/step_world.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace tf::test {

class WorldTest : public ::testing::Test {
  protected:
    void Step(int frames = 1) { StepWorld(world, frames); }
    World world;
};

}  // namespace tf::test
