// Shared by the road tests: a bare world stepped frame by frame with the log captured, and a
// small map of three land roads.
#pragma once

#include "support/step_world.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "roads/road_set_builder.h"

namespace tf::road_testing {

class RoadTest : public ::testing::Test {
  protected:
    RoadTest() {
        log::ClearCaptured();
        log::CaptureForTests(true);
        log::SetQuiet(true);
    }
    ~RoadTest() override {
        log::CaptureForTests(false);
        log::SetQuiet(false);
        log::ClearCaptured();
    }

    void Step(int frames = 1) { test::StepWorld(world, frames); }

    static const std::string& logText() { return log::Captured(); }

    World world;
};

// Three land roads across a field of about 11 x 6 units, entering at the edges.
inline RoadSetSpec ThreeRoadMap() {
    RoadSetSpec layout;
    layout.roads = {
        {{{-5.5f, 2.5f}, {-3, 2}, {-1, 0.5f}, {1, 1}, {3, -0.5f}, {5.5f, -1}}},
        {{{-5.5f, -2.5f}, {-2.5f, -2}, {0, -1.5f}, {2, -2.2f}, {5.5f, -1.5f}}},
        {{{0, 3.2f}, {0.5f, 1.5f}, {-0.5f, 0}, {0.8f, -1.5f}, {0.2f, -3.2f}}},
    };
    return layout;
}

}  // namespace tf::road_testing
