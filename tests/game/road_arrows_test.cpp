// The arrows that show the way: a few per road, spawned a second apart once the road set is
// built, running their road again and again; a road too short for them never shows a picture.
#include <algorithm>

#include "road_test_fixture.h"
#include "roads/road_arrows.h"
#include "roads/round_controller.h"

namespace tf::road_testing {
namespace {

class RoadArrowsTest : public RoadTest {
  protected:
    // The spawner, made before the road set has built anything.
    RoadArrows& Spawner() {
        GameObject* spawner = world.CreateObject("RoadDirection");
        GameObject* picture = world.CreateObject("ArrowPicture", spawner);
        picture->SetActive(false);
        auto* arrows = spawner->AddComponent<RoadArrows>();
        arrows->obj_RoadDirection = picture;
        return *arrows;
    }
    std::vector<RoadArrows*> Spawned() {
        std::vector<RoadArrows*> out;
        for (RoadArrows* a : world.FindObjectsOfType<RoadArrows>())
            if (a->isCreatNewed) out.push_back(a);
        return out;
    }
};

TEST_F(RoadArrowsTest, ThreeArrowsARoadASecondApartOnceTheRoadsExist) {
    RoundController::instance = nullptr;
    RoundController::drawPathScript_Lis.clear();
    Spawner();
    Step(30);  // no road set yet: the spawner waits, and reads nothing
    EXPECT_TRUE(Spawned().empty());
    BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    Step(2);
    EXPECT_EQ(Spawned().size(), 1u) << "the first at once";
    Step(60 * 9);
    EXPECT_EQ(Spawned().size(), 9u) << "three for each of the three roads";
    // Each runs along its road: the first arrow stands on road 0's designed curve.
    const RoadArrows* first = Spawned().front();
    const RoadPoints road0 = RoundController::GetPointOnRoad(0);
    const Vec3 at = first->gameObject()->position();
    const bool onRoad =
        std::any_of(road0->begin(), road0->end(), [&](Vec3 p) { return Distance2D(p, at) < 0.01f; });
    EXPECT_TRUE(onRoad);
}

TEST_F(RoadArrowsTest, ARoadShorterThanTwoStepsNeverShowsItsPictureAndAPausedGameHoldsTheArrows) {
    RoadSetSpec shortRoad;
    shortRoad.roads = {{{{-0.02f, 0.01f}, {0.02f, -0.01f}}}};  // a handful of points
    BuildRoadSet(world, nullptr, shortRoad, false);
    Spawner().numberRowInOneRoad = 1;
    Step(20);
    ASSERT_EQ(Spawned().size(), 1u);
    GameObject& arrow = *Spawned().front()->gameObject();
    ASSERT_GT(arrow.childCount(), 0);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_FALSE(arrow.GetChild(0)->activeSelf());
    }
    world.time().SetTimeScale(0);
    const Vec3 held = arrow.position();
    Step(10);
    EXPECT_EQ(arrow.position(), held);
}

}  // namespace
}  // namespace tf::road_testing
