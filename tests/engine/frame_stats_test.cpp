// What --stats reports: frames counted as they start, times between their starts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/frame_stats.h"

namespace tf {
namespace {

TEST(FrameStats, MeanAndNinetyNinthPercentileOfTheTimesBetweenFrames) {
    struct Case {
        const char* name;
        std::vector<double> intervalsMs;
        double mean, p99;
    };
    std::vector<double> oneToHundred;
    for (int i = 1; i <= 100; ++i) oneToHundred.push_back(i);
    std::vector<double> steadyWithAHitch(199, 10.0);
    steadyWithAHitch.push_back(500);
    const Case cases[] = {
        {"none", {}, 0, 0},
        {"one", {16}, 16, 16},
        {"1 to 100 ms", oneToHundred, 50.5, 99},
        // One frame in 200 is not the 99th percentile: the hitch shows in the mean only.
        {"a hitch in 200", steadyWithAHitch, (199 * 10.0 + 500) / 200, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameStats stats;
        double t = 100;
        stats.FrameStarted(t);
        for (double ms : c.intervalsMs) stats.FrameStarted(t += ms / 1000);
        EXPECT_EQ(stats.frames(), static_cast<int>(c.intervalsMs.size()) + 1);
        EXPECT_NEAR(stats.MeanMs(), c.mean, 1e-3);
        EXPECT_NEAR(stats.PercentileMs(99), c.p99, 1e-3);
        const nlohmann::json line = nlohmann::json::parse(stats.Json("opengl"));
        EXPECT_EQ(line["renderer"], "opengl");
        EXPECT_NEAR(line["p99Ms"].get<double>(), c.p99, 1e-3);
    }
}

}  // namespace
}  // namespace tf
