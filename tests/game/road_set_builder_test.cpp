// Road sets made from plain data, as the map loader makes them: the objects it creates, shared
// control points, a bad holder index, and a set built inside a template then copied into a scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "road_test_fixture.h"
#include "roads/round_controller.h"
#include "roads/round_controller_firecracker.h"

namespace tf {
namespace {

using road_testing::RoadTest;
using road_testing::ThreeRoadMap;
using ::testing::HasSubstr;

// Adds nothing to RoadTest; the name groups the tests. Checks on objects can follow BuildRoadSet
// directly, but those on an enemies set's curves need a Step() first, because the set fills the
// flat list on its first tick.
class RoadSetBuilderTest : public RoadTest {};

TEST_F(RoadSetBuilderTest, MakesOneRoadObjectPerRoadWithItsPointsInOrder) {
    GameObject* map = world.CreateObject("Map");
    // The offset shows that road points are relative to the parent: the first point of road 0,
    // (-5.5, 2.5), must end up at (-3.5, 3.5).
    map->SetPosition({2, 1});
    RoadSetSpec layout = ThreeRoadMap();
    layout.epsilon = 0.3f;
    // One sea road between two kinds of value, so a flag that is dropped or set on every road
    // fails the comparison below.
    layout.roads[2].isSea = true;
    GameObject* set = BuildRoadSet(world, map, layout, false);
    EXPECT_EQ(set->name(), "RoundController");
    EXPECT_EQ(set->parent(), map);
    EXPECT_EQ(set->GetComponent<RoundController>()->epsilon, 0.3f);
    ASSERT_EQ(set->childCount(), 3);
    for (int r = 0; r < 3; ++r) {
        const RoadSpec& road = layout.roads[static_cast<size_t>(r)];
        const GameObject* obj = set->GetChild(r);
        EXPECT_EQ(obj->name(), "Path" + std::to_string(r));
        ASSERT_NE(obj->GetComponent<DrawPath>(), nullptr);
        EXPECT_EQ(obj->GetComponent<DrawPath>()->isSea, road.isSea);
        ASSERT_EQ(obj->childCount(), static_cast<int>(road.points.size()));
        for (int i = 0; i < obj->childCount(); ++i) {
            // Point names count from 1, while path names count from 0.
            EXPECT_EQ(obj->GetChild(i)->name(), "Point" + std::to_string(i + 1));
            EXPECT_EQ(obj->GetChild(i)->position(), road.points[static_cast<size_t>(i)] + Vec3(2, 1));
        }
    }
}

TEST_F(RoadSetBuilderTest, FirecrackerSetGetsItsOwnClassAndName) {
    GameObject* set = BuildRoadSet(world, nullptr, ThreeRoadMap(), true);
    EXPECT_EQ(set->name(), "RoundControllerFireCracker");
    EXPECT_NE(set->GetComponent<RoundControllerFirecracker>(), nullptr);
    // Both classes derive from RoadSet but not from each other, so a lookup for one must not find
    // the other.
    EXPECT_EQ(set->GetComponent<RoundController>(), nullptr);
}

TEST_F(RoadSetBuilderTest, SharedPointsGoToHoldersOutsideTheRoadSet) {
    RoadSetSpec layout;
    layout.holders = {{{0, 0}, {1, 1}}, {{-3, 0}, {3, 0}}};
    // Each road is its points, the sea flag and the holder index. The indices are crossed, road 0
    // using holder 1, so assigning holders in road order would fail.
    layout.roads = {{{}, false, 1}, {{}, false, 0}};
    GameObject* set = BuildRoadSet(world, nullptr, layout, false);
    EXPECT_EQ(set->childCount(), 2);
    GameObject* holder0 = world.Find("RoadPoints0");
    GameObject* holder1 = world.Find("RoadPoints1");
    ASSERT_TRUE(holder0 && holder1);
    // The set takes each direct child for a road, so a holder placed there would use up 21 curve
    // numbers.
    EXPECT_FALSE(holder0->IsDescendantOf(set));
    EXPECT_EQ(set->GetChild(0)->GetComponent<DrawPath>()->tranPosInRoundParent.Get(), holder1);
    EXPECT_EQ(set->GetChild(1)->GetComponent<DrawPath>()->tranPosInRoundParent.Get(), holder0);
    Step();
    // Curve 0 is road 0 and starts at holder 1's first point; curve 21 is road 1 and starts at
    // holder 0's.
    EXPECT_EQ(RoundController::GetPointOnRoad(0)->front(), Vec3(-3, 0));
    EXPECT_EQ(RoundController::GetPointOnRoad(21)->front(), Vec3(0, 0));
}

TEST_F(RoadSetBuilderTest, MissingHolderIsLoggedAndTheRoadKeepsItsOwnPoints) {
    RoadSetSpec layout;
    layout.roads = {{{{-2, 0}, {2, 1}}, false, 4}};
    GameObject* set = BuildRoadSet(world, nullptr, layout, false);
    // The bad index is reported while the set is being built, before any frame runs.
    EXPECT_THAT(logText(), HasSubstr("road Path0: shared control points 4 do not exist"));
    EXPECT_FALSE(set->GetChild(0)->GetComponent<DrawPath>()->tranPosInRoundParent);
    Step();
    EXPECT_EQ(RoundController::GetPointOnRoad(0)->front(), Vec3(-2, 0));
}

TEST_F(RoadSetBuilderTest, SetBuiltInATemplateWorksOnceCopiedIntoTheScene) {
    RoadSetSpec layout = ThreeRoadMap();
    layout.holders = {{{-5, 3}, {5, 3}}};
    // The holder starts at (-5, 3) and the road's own points at (-5.5, 2.5), so the first curve
    // point tells which of them was used after the copy.
    layout.roads[0].sharedHolder = 0;
    world.RegisterTemplate("Map", [&](GameObject& root) { BuildRoadSet(world, &root, layout, false); });
    const GameObject* tpl = world.Template("Map");
    ASSERT_NE(tpl, nullptr);
    GameObject* map = world.Instantiate(*tpl);
    // An enemies set registers on its first tick, so neither building the template nor copying it
    // may set the instance.
    EXPECT_FALSE(RoundController::instance);
    Step();
    EXPECT_EQ(RoundController::instance.Get(), map->GetComponentInChildren<RoundController>());
    EXPECT_EQ(RoundController::GetPointOnRoad(0)->front(), Vec3(-5, 3));
    // Curve 62 is the last copy of the last road, so the whole list was filled.
    EXPECT_FALSE(RoundController::GetPointOnRoad(62)->empty());
    EXPECT_TRUE(logText().empty()) << logText();
}

}  // namespace
}  // namespace tf
