// One road object: where its control points come from, the lists it hands out, and how it
// reports control points it cannot use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "road_test_fixture.h"
#include "roads/draw_path.h"
#include "roads/road_curve.h"

namespace tf {
namespace {

using road_testing::RoadTest;
using ::testing::HasSubstr;

// Each test makes its roads through these helpers, then calls PosArray or DrawPathNew itself. A
// road's points are child objects, so their creation order is the order of the curve.
class DrawPathTest : public RoadTest {
  protected:
    // A road object under `parent` with children at these world positions.
    DrawPath* MakeRoad(GameObject* parent, const std::vector<Vec3>& points) {
        GameObject* road = world.CreateObject("Path", parent);
        // SetPosition comes after parenting and takes world coordinates, so the points stay where
        // a test lists them even under a shifted or turned parent.
        for (Vec3 p : points) world.CreateObject("P", road)->SetPosition(p);
        return road->AddComponent<DrawPath>();
    }
    GameObject* MakeHolder(const std::vector<Vec3>& points) {
        GameObject* holder = world.CreateObject("Holder");
        for (Vec3 p : points) world.CreateObject("P", holder)->SetPosition(p);
        return holder;
    }
};

TEST_F(DrawPathTest, ControlPointsAreTheWorldPositionsOfItsChildrenInChildOrder) {
    GameObject* map = world.CreateObject("Map");
    map->SetPosition({2, -1});
    // With the map moved and turned, a child's local position differs from its world position, so
    // a list of local positions would fail below. The tolerance allows for rounding in the
    // conversion.
    map->SetRotation(30);
    const std::vector<Vec3> points = {{3, 1}, {-2, 2}, {0, -4}};
    DrawPath* path = MakeRoad(map, points);
    const std::vector<Vec3> got = path->PosArray();
    ASSERT_EQ(got.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(Distance(got[i], points[i]), 1e-5f) << i;
}

TEST_F(DrawPathTest, HolderWithTwoOrMoreChildrenGivesTheControlPoints) {
    DrawPath* path = MakeRoad(nullptr, {{0, 0}, {1, 0}});
    path->tranPosInRoundParent = MakeHolder({{5, 5}, {6, 5}, {7, 6}});
    EXPECT_EQ(path->PosArray(), (std::vector<Vec3>{{5, 5}, {6, 5}, {7, 6}}));
    // One child is too few for a road, so the road's own two children are used again. The holder
    // is looked at on every PosArray call, not remembered from the first.
    path->tranPosInRoundParent = MakeHolder({{5, 5}});
    EXPECT_EQ(path->PosArray(), (std::vector<Vec3>{{0, 0}, {1, 0}}));
}

TEST_F(DrawPathTest, RoadWithAtMostOneChildGetsPoint1AndPoint2AtTheOrigin) {
    for (size_t children : {0u, 1u}) {
        GameObject* map = world.CreateObject("Map");
        // Off the origin, the map tells the world origin from the parent's: a point left at local
        // zero would come out at (3, 3).
        map->SetPosition({3, 3});
        DrawPath* path = MakeRoad(map, std::vector<Vec3>(children, Vec3{1, 2}));
        const std::vector<Vec3> got = path->PosArray();
        GameObject* road = path->gameObject();
        // An existing child is kept and the new points follow it: with one child the road ends
        // with three, Point1 at index 1 and Point2 at index 2.
        ASSERT_EQ(road->childCount(), static_cast<int>(children) + 2);
        EXPECT_EQ(road->GetChild(static_cast<int>(children))->name(), "Point1");
        EXPECT_EQ(road->GetChild(static_cast<int>(children) + 1)->name(), "Point2");
        EXPECT_EQ(got.back(), Vec3{});
        EXPECT_EQ(got[got.size() - 2], Vec3{});
    }
}

TEST_F(DrawPathTest, BuildsTheCurveOfItsControlPoints) {
    const std::vector<Vec3> points = {{-4, 1}, {-1, 2}, {2, 0}, {4, 1}};
    DrawPath* path = MakeRoad(nullptr, points);
    // Must be set before DrawPathNew. It differs from kRoadSpacing, so a road that ignored this
    // field would give other lists than expected.
    path->smoothPointMove = 0.02f;
    path->DrawPathNew();
    const RoadCurve expected = BuildRoadCurve(points, 0.02f);
    EXPECT_EQ(path->lisPointMove, expected.rawSamples);
    EXPECT_EQ(*path->pointMoves_Lis(), *expected.points);
    EXPECT_EQ(*path->angleZ_Lis(), *expected.angles);
    EXPECT_EQ(path->alarmIndex, expected.alarmIndex);
    EXPECT_TRUE(logText().empty()) << logText();
}

TEST_F(DrawPathTest, HandsOutTheListsThemselvesAndTheyOutliveTheRoad) {
    DrawPath* path = MakeRoad(nullptr, {{0, 0}, {3, 1}});
    path->DrawPathNew();
    // Comparing addresses shows that the same list is handed out, not an equal copy.
    EXPECT_EQ(path->pointMoves_Lis().get(), path->lisPointSmooth.get());
    EXPECT_EQ(path->angleZ_Lis().get(), path->lisAngle.get());
    const RoadPoints held = path->pointMoves_Lis();
    const RoadAngles heldAngles = path->angleZ_Lis();
    // A copy by value, since comparing the held list with itself after the destroy would prove
    // nothing.
    const std::vector<Vec3> before = *held;
    world.Destroy(path->gameObject());
    Step();
    EXPECT_EQ(*held, before);
    EXPECT_EQ(heldAngles->size(), before.size());
}

TEST_F(DrawPathTest, UnusableControlPointsAreLoggedWithTheRoadsPlace) {
    GameObject* map = world.CreateObject("Map");
    // Takes child index 0, so the road is child 1 in the message.
    world.CreateObject("Other", map);
    DrawPath* path = MakeRoad(map, {{2, 2}, {2, 2}});
    path->DrawPathNew();
    // Control points are numbered from 1 here: the second (2, 2) repeats the first and is dropped,
    // which leaves one point and brings the second message.
    EXPECT_THAT(logText(), HasSubstr("error: road \"Map/Path\" (child 1): control point 2"));
    EXPECT_THAT(logText(), HasSubstr("fewer than two usable control points"));
    // An unusable road still has lists to dereference; they are empty, not null.
    EXPECT_TRUE(path->pointMoves_Lis()->empty());
    EXPECT_TRUE(path->angleZ_Lis()->empty());
}

}  // namespace
}  // namespace tf
