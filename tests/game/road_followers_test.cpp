// The moving ground and the passing scenery: both wait for their road set instead of reading an
// empty or stale list, walk their road at the pace their speed gives, and come to no harm on a
// road that is not there.
#include <algorithm>
#include <cmath>
#include <set>

#include "road_test_fixture.h"
#include "roads/moving_land.h"
#include "roads/passing_scenery.h"
#include "roads/road_walk.h"
#include "roads/round_controller.h"
#include "roads/round_controller_firecracker.h"

namespace tf::road_testing {
namespace {

constexpr int kFramesASecond = 60;

class RoadFollowersTest : public RoadTest {
  protected:
    RoadFollowersTest() {
        // The lists outlive a scene: start every test as a new level would, before its roads exist.
        RoundController::instance = nullptr;
        RoundController::drawPathScript_Lis.clear();
        RoundControllerFirecracker::instance = nullptr;
        RoundControllerFirecracker::drawPathScript_Lis.clear();
    }

    MovingLand& Land(bool travels, Vec3 at = {}) {
        GameObject* obj = world.CreateObject("Land");
        obj->SetPosition(at);
        obj->SetActive(false);  // configured before it wakes
        auto* land = obj->AddComponent<MovingLand>();
        land->isMove = travels;
        return *land;
    }

    PassingScenery& Passer(float speed) {
        GameObject* obj = world.CreateObject("Passer");
        obj->SetPosition({-100, 100, 0});
        obj->SetActive(false);
        auto* passer = obj->AddComponent<PassingScenery>();
        passer->speedMove = speed;
        return *passer;
    }

    // The flat curve of `set` whose points include `at`, or -1.
    template <class Set>
    static int CurveUnder(Vec3 at) {
        for (int i = 0; i < static_cast<int>(Set::drawPathScript_Lis.size()); ++i) {
            const RoadPoints points = Set::GetPointOnRoad(i);
            if (std::any_of(points->begin(), points->end(),
                            [&](Vec3 p) { return Distance2D(p, at) < 1e-4f; }))
                return i;
        }
        return -1;
    }
};

TEST(RoadPaceTest, SpeedsGiveStepsAndWaitsWithoutDividingByZero) {
    struct Case {
        float speed;
        bool wholeStepsAtOne;
        int step;
        float wait;
    };
    const Case cases[] = {
        {1, false, 1, 0.01f},                        // a land at 1: a point every hundredth of a second
        {2.7f, false, 2, kFrameTickSeconds},         // 2.7: two points a frame
        {1, true, 1, kFrameTickSeconds},             // scenery at 1: a point a frame
        {0.5f, true, 1, 0.02f},                      //
        {0, false, 1, 1},                            // no speed: never a division by zero
        {-3, true, 1, 1},                            //
        {NAN, false, 1, 1},                          //
        {1e30f, false, 1000000, kFrameTickSeconds},  // far more than an int holds
    };
    for (const Case& c : cases) {
        const RoadPace pace = PaceOf(c.speed, c.wholeStepsAtOne);
        EXPECT_EQ(pace.step, c.step) << c.speed;
        EXPECT_FLOAT_EQ(pace.waitSeconds, c.wait) << c.speed;
    }
}

TEST_F(RoadFollowersTest, AMovingLandWaitsForItsRoadsThenTravelsAVariantOfItsOwnRoad) {
    MovingLand& land = Land(true, {7, 7, 0});
    land.roadIndex = 1;
    land.speedMove = 3;
    land.gameObject()->SetActive(true);
    Step(kFramesASecond);  // no moving-ground roads yet: it waits where it stands
    EXPECT_EQ(land.gameObject()->position(), Vec3(7, 7, 0));
    BuildRoadSet(world, nullptr, ThreeRoadMap(), true);
    Step(3 * kFramesASecond);  // two seconds' pause at the start, then on its way
    const int curve = CurveUnder<RoundControllerFirecracker>(land.gameObject()->position());
    ASSERT_GE(curve, 0) << "the land stands on a moving-ground curve";
    EXPECT_EQ(curve / (RoundController::kCopiesPerRoad + 1), 1) << "a variant of road 1";
}

TEST_F(RoadFollowersTest, TheSameSpeedKeepsTheTravelAndASpeedBelowAHundredthStopsItWhereItIs) {
    BuildRoadSet(world, nullptr, ThreeRoadMap(), true);
    MovingLand& land = Land(true);
    land.speedMove = 4;
    land.gameObject()->SetActive(true);
    Step(3 * kFramesASecond);
    const Vec3 before = land.gameObject()->position();
    land.SetSpeed(4);  // no restart: it goes on from where it is, without the starting pause
    Step(10);
    EXPECT_GT(Distance2D(land.gameObject()->position(), before), 0.1f);
    land.SetSpeed(0.005f);
    const Vec3 stopped = land.gameObject()->position();
    Step(kFramesASecond);
    EXPECT_EQ(land.gameObject()->position(), stopped);
}

TEST_F(RoadFollowersTest, ALandOnARoadThatIsNotThereStaysAndComesToNoHarm) {
    BuildRoadSet(world, nullptr, ThreeRoadMap(), true);
    MovingLand& land = Land(true, {1, 1, 0});
    land.roadIndex = 9;  // three roads only: empty lists
    land.gameObject()->SetActive(true);
    Step(10 * kFramesASecond);
    EXPECT_EQ(land.gameObject()->position(), Vec3(1, 1, 0));
}

TEST_F(RoadFollowersTest, ASwingStaysBetweenItsLimitsAndASpinTurnsBothWays) {
    MovingLand& swing = Land(false);
    swing.rotateLand.speedRotate = 2;
    swing.rotateLand.angleMin = 1;  // below twice the step: the swing turns back at 4
    swing.rotateLand.angleMax = 40;
    swing.gameObject()->SetActive(true);
    float low = 360, high = 0;
    for (int i = 0; i < 6 * kFramesASecond; ++i) {
        Step();
        const float z = NormalizeAngle(swing.gameObject()->localRotation());
        if (i > kFramesASecond) low = std::min(low, z);
        high = std::max(high, z);
    }
    EXPECT_GE(low, 4 - 2.001f);
    EXPECT_LE(low, 4 + 0.001f) << "it came back down to the lower limit";
    EXPECT_GT(high, 40 - 0.001f);
    EXPECT_LE(high, 40 + 2.001f);

    MovingLand& spin = Land(false);
    spin.speedRotate = 6;
    spin.directRotateDefault = 1;
    spin.rotateLand.rotateVelocityMin = -2;
    spin.rotateLand.rotateVelocityMax = 2;
    spin.rotateLand.timeWaitVelocity0 = 0.2f;
    spin.rotateLand.timeWaitVelocityMax = 1;
    spin.gameObject()->SetActive(true);
    bool turnedUp = false, turnedDown = false;
    float last = 0;
    for (int i = 0; i < 8 * kFramesASecond; ++i) {
        Step();
        const float z = spin.gameObject()->localRotation();
        turnedUp = turnedUp || z > last + 0.5f;
        turnedDown = turnedDown || (turnedUp && z < last - 0.5f);
        last = z;
    }
    EXPECT_TRUE(turnedUp);
    EXPECT_TRUE(turnedDown) << "the pull reverses and the spin passes through a standstill";

    MovingLand& eitherWay = Land(false);  // no set direction: one is picked
    eitherWay.speedRotate = 6;
    eitherWay.rotateLand.rotateVelocityMax = 2;
    eitherWay.rotateLand.rotateVelocityMin = -2;
    eitherWay.gameObject()->SetActive(true);
    Step(kFramesASecond);
    EXPECT_GT(std::fabs(eitherWay.gameObject()->localRotation()), 5);
}

TEST_F(RoadFollowersTest, SceneryWaitsForTheRoadsCrossesAnyRoadOnceAndIsGone) {
    std::vector<PassingScenery*> passers;
    for (int i = 0; i < 24; ++i) passers.push_back(&Passer(200));
    for (PassingScenery* p : passers) p->gameObject()->SetActive(true);
    Step(kFramesASecond);  // no road set yet
    for (PassingScenery* p : passers) EXPECT_EQ(p->gameObject()->position(), Vec3(-100, 100, 0));
    BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    // Where each passer first stood on its way.
    std::vector<Vec3> firstSeen(passers.size(), Vec3(-100, 100, 0));
    for (int frame = 0; frame < 11 * kFramesASecond; ++frame) {
        Step();
        for (size_t i = 0; i < passers.size(); ++i)
            if (firstSeen[i] == Vec3(-100, 100, 0)) firstSeen[i] = passers[i]->gameObject()->position();
    }
    std::set<int> roads;
    for (Vec3 at : firstSeen) {
        const int curve = CurveUnder<RoundController>(at);
        EXPECT_GE(curve, 0) << "a passer stands on an enemy road";
        roads.insert(curve / (RoundController::kCopiesPerRoad + 1));
    }
    EXPECT_EQ(roads.size(), 3u) << "every road gets its passers, not only the first";
    for (PassingScenery* p : passers)
        EXPECT_FALSE(p->gameObject()->activeSelf()) << "one crossing, then gone";
}

TEST_F(RoadFollowersTest, SceneryOnAMapWithoutRoadsIsGoneWithoutMoving) {
    BuildRoadSet(world, nullptr, RoadSetSpec{}, false);
    PassingScenery& passer = Passer(1);
    passer.gameObject()->SetActive(true);
    Step(11 * kFramesASecond);
    EXPECT_FALSE(passer.gameObject()->activeSelf());
    EXPECT_EQ(passer.gameObject()->position(), Vec3(-100, 100, 0));
}

}  // namespace
}  // namespace tf::road_testing
