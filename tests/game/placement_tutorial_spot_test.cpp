// The tutorial hand's next free build spot on map 1.
#include <gtest/gtest.h>

#include <vector>

#include "firecrackers/pos_put_firecracker_index.h"
#include "placement_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

// Checks which tutorial position is offered next when some already hold a firecracker. Each case
// fills the level's list of positions, places firecrackers on the chosen ones and compares the
// answer. Answers count from 1 while the standing list counts from 0, so with position 0 taken the
// answer is 2. When nothing is free, or the list is empty, it is -1.
struct SpotCase {
    const char* name;
    int positions;              // tutorial positions at x = 0, 3, 6 ... (y = -1)
    std::vector<int> standing;  // positions (0-based) with a firecracker on them
    int expected;
};

class PlacementTutorialSpot : public PlacementTest, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(PlacementTutorialSpot, FirstPositionWithoutAFirecracker) {
    const SpotCase& c = GetParam();
    MakeField(1000, 1);
    // Three positions come out at x = -3, 0 and 3, far enough apart for a firecracker to occupy
    // just its own.
    for (int i = 0; i < c.positions; ++i) level_->lis_PosTutorialPut.push_back({-3.0f + 3.0f * i, -1, 0});
    level_->layerFirecracker = Layers::Bit(kFirecrackerLayer);
    for (int i : c.standing) Place(level_->lis_PosTutorialPut[static_cast<size_t>(i)]);
    EXPECT_EQ(PosPutFirecrackerIndex(*level_), c.expected);
    // The answer is also logged, -1 included.
    EXPECT_NE(logText().find("CheckPos1: " + std::to_string(c.expected)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Placement, PlacementTutorialSpot,
                         ::testing::Values(SpotCase{"AllFree", 3, {}, 1}, SpotCase{"FirstTaken", 3, {0}, 2},
                                           SpotCase{"FirstTwoTaken", 3, {0, 1}, 3},
                                           SpotCase{"AllTaken", 2, {0, 1}, -1},
                                           SpotCase{"NoPositions", 0, {}, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::firecracker_testing
