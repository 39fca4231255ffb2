// The frame rate a run asks for: the command line first, then the player's stored setting.
#include <gtest/gtest.h>

#include <optional>

#include "app/game_options.h"

namespace tf::app {
namespace {

TEST(FrameRateChoice, TheCommandLineWinsAndABadStoredValueReadsAsTheNearestValidOne) {
    struct Case {
        std::optional<int> fps;  // --fps
        int stored;              // "FramesPerSecond", or -1 when never written
        int chosen;
    };
    const Case cases[] = {
        {std::nullopt, -1, EngineConfig::kDisplayRate},
        {std::nullopt, 0, 0},
        {std::nullopt, 144, 144},
        {std::nullopt, -500, EngineConfig::kDisplayRate},
        {std::nullopt, 99999, kMostFramesPerSecond},
        {30, 144, 30},
        {0, 144, 0},
    };
    for (const Case& c : cases) {
        GameOptions o;
        o.fps = c.fps;
        EXPECT_EQ(ChosenFrameRate(o, c.stored), c.chosen) << c.fps.value_or(-2) << " / " << c.stored;
    }
}

}  // namespace
}  // namespace tf::app
