// The road sets of a map: copies, the flat numbering of their curves, sea indices, the getters,
// where copies start, registration, the epsilon rules and the flat list across scene loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "road_test_fixture.h"
#include "roads/round_controller.h"
#include "roads/round_controller_firecracker.h"

namespace tf {
namespace {

using road_testing::RoadTest;
using road_testing::ThreeRoadMap;
using ::testing::HasSubstr;
using ::testing::Values;

// The same questions of either road-set class.
struct Sets {
    // The casts to the common base give both branches one type. The result is null when the object
    // carries the other class.
    static RoadSet* Of(GameObject* obj, bool forFirecracker) {
        return forFirecracker ? static_cast<RoadSet*>(obj->GetComponent<RoundControllerFirecracker>())
                              : static_cast<RoadSet*>(obj->GetComponent<RoundController>());
    }
    // The getters are static and need no set object, so a test can ask by class alone.
    static RoadPoints Points(bool forFirecracker, int i) {
        return forFirecracker ? RoundControllerFirecracker::GetPointOnRoad(i)
                              : RoundController::GetPointOnRoad(i);
    }
};

// Base of the parameterized suites below as well, so the helpers work for either road-set class.
class RoadSetTest : public RoadTest {
  protected:
    // The road set of this layout, after its first frame tick.
    RoadSet* Built(const RoadSetSpec& layout, bool forFirecracker = false, GameObject* parent = nullptr) {
        // Copies and curves are made on the first tick, so the set is stepped once before it is
        // handed out. The world owns the object; the returned pointer is good as long as the
        // object lives.
        GameObject* obj = BuildRoadSet(world, parent, layout, forFirecracker);
        Step();
        return Sets::Of(obj, forFirecracker);
    }
    // Variant 0 is the road as designed and variants 1 to 20 are its copies. The set must have
    // been built, since the groups are read from roadParent_Lis.
    static DrawPath* Variant(const RoadSet& set, int road, int variant) {
        return set.roadParent_Lis[static_cast<size_t>(road)]->GetChild(variant)->GetComponent<DrawPath>();
    }
};

// --- Copies and numbering.

TEST_F(RoadSetTest, ThreeRoadsGiveSixtyThreeCurvesNumberedRoadByRoad) {
    const RoadSetSpec layout = ThreeRoadMap();
    RoadSet* set = Built(layout);
    ASSERT_EQ(set->roadParent_Lis.size(), 3u);
    for (int r = 0; r < 3; ++r) {
        GameObject* group = set->roadParent_Lis[static_cast<size_t>(r)].Get();
        EXPECT_EQ(group->name(), "Road" + std::to_string(r));
        EXPECT_EQ(group->parent(), set->gameObject());
        // One designed road plus 20 copies. This stride of 21 is what turns a road and a variant
        // into a curve number.
        ASSERT_EQ(group->childCount(), 21);
        for (int v = 0; v < 21; ++v) EXPECT_EQ(group->GetChild(v)->name(), "Path" + std::to_string(r));
    }
    for (int i = 0; i < 63; ++i) {
        // Curve i belongs to road i / 21 and variant i % 21: curve 30 is road 1, variant 9, and
        // curve 62 is road 2, variant 20.
        const DrawPath* path = Variant(*set, i / 21, i % 21);
        EXPECT_FALSE(RoundController::GetPointOnRoad(i)->empty());
        // Comparing the pointers and not the contents shows that the flat list shares its point
        // lists with the DrawPath components.
        EXPECT_EQ(RoundController::GetPointOnRoad(i).get(), path->pointMoves_Lis().get()) << i;
        EXPECT_EQ(RoundController::GetRotateZ(i).get(), path->angleZ_Lis().get()) << i;
        EXPECT_EQ(RoundController::GetAlarmIndex(i), path->alarmIndex) << i;
    }
    // Three roads times 21 gives curves 0 to 62, so 63 is the first index past the end.
    EXPECT_TRUE(RoundController::GetPointOnRoad(63)->empty());
    // Curve 21 is road 1 as designed; curve 62 is the last copy of road 2.
    EXPECT_EQ(*RoundController::GetPointOnRoad(21),
              *BuildRoadCurve(layout.roads[1].points, kRoadSpacing).points);
    EXPECT_EQ(RoundController::GetPointOnRoad(62).get(),
              set->roadParent_Lis[2]->children().back()->GetComponent<DrawPath>()->pointMoves_Lis().get());
    // Curve 42 is road 2 as designed. The copy must bend differently and yet start at the same
    // entry, which the next line checks.
    EXPECT_NE(*RoundController::GetPointOnRoad(62), *RoundController::GetPointOnRoad(42));
    EXPECT_EQ(RoundController::GetPointOnRoad(62)->front(), layout.roads[2].points.front());
}

TEST_F(RoadSetTest, CopiesAreForcedToTwentyPerRoad) {
    GameObject* obj = BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    RoadSet* set = Sets::Of(obj, false);
    // Changed between creation and the first tick, which must override it. With 3 copies the
    // stride would be 4, the list would end at curve 11, and code that counts in steps of 21 would
    // pick wrong roads.
    set->numberRoadRandom = 3;
    Step();
    EXPECT_EQ(set->numberRoadRandom, 20);
    EXPECT_EQ(set->roadParent_Lis[0]->childCount(), 21);
    EXPECT_FALSE(RoundController::GetPointOnRoad(62)->empty());
}

TEST_F(RoadSetTest, RoadSetObjectIsHiddenOnceBuilt) {
    RoadSet* set = Built(ThreeRoadMap());
    // Hiding the set does not take its curves away: the static getters still answer.
    EXPECT_FALSE(set->gameObject()->activeSelf());
    EXPECT_FALSE(RoundController::GetPointOnRoad(0)->empty());
}

// --- Where copies start and how far they move.

class RoadSetCopies : public RoadSetTest, public ::testing::WithParamInterface<bool> {};

// Runs for both classes. Enemies' copies share the designed entry, while the firecrackers' copies
// each get an entry of their own; the other control points move in both.
TEST_P(RoadSetCopies, ShiftControlPointsByAtMostEpsilonAndOnlyTheFirecrackersMoveTheEntry) {
    const bool forFirecracker = GetParam();
    RoadSetSpec layout = ThreeRoadMap();
    layout.epsilon = 0.3f;
    GameObject* map = world.CreateObject("Map");
    // Moves the whole set away from the origin, so the entries are checked in world space: road 0
    // enters at (-5.5 + 1.3, 2.5 - 0.7) = (-4.2, 1.8).
    map->SetPosition({1.3f, -0.7f});
    RoadSet* set = Built(layout, forFirecracker, map);
    for (int r = 0; r < 3; ++r) {
        const GameObject* designed = set->roadParent_Lis[static_cast<size_t>(r)]->GetChild(0);
        const Vec3 entry = Sets::Points(forFirecracker, r * 21)->front();
        // Adding the parent's offset can round the coordinates, hence a tolerance instead of
        // equality.
        EXPECT_LT(Distance(entry, layout.roads[static_cast<size_t>(r)].points.front() + Vec3{1.3f, -0.7f}),
                  1e-5f);
        for (int v = 1; v < 21; ++v) {
            const GameObject* copy = set->roadParent_Lis[static_cast<size_t>(r)]->GetChild(v);
            ASSERT_EQ(copy->childCount(), designed->childCount());
            for (int i = 0; i < copy->childCount(); ++i) {
                // Both roads hang under the same set, so the parent's offset cancels out and what
                // remains is the shift of this one point.
                const Vec3 shift = copy->GetChild(i)->position() - designed->GetChild(i)->position();
                // Epsilon limits each axis by itself, not the distance: with 0.3 a point may move
                // up to about 0.42 diagonally.
                EXPECT_LE(std::fabs(shift.x), 0.3f + 1e-5f);
                EXPECT_LE(std::fabs(shift.y), 0.3f + 1e-5f);
                EXPECT_EQ(shift.z, 0);
                // Point 0 is left out because whether it moves depends on the class; the entry
                // check after this loop covers it.
                if (i > 0) {
                    EXPECT_NE(shift, Vec3{});
                }
            }
            // Variant v of road r is curve r * 21 + v, so copy 3 of road 2 is curve 45.
            const Vec3 copyEntry = Sets::Points(forFirecracker, r * 21 + v)->front();
            if (forFirecracker) {
                EXPECT_NE(copyEntry, entry) << "road " << r << " copy " << v;
            } else {
                EXPECT_EQ(copyEntry, entry) << "road " << r << " copy " << v;
            }
        }
    }
}

// The parameter is forFirecracker, so false runs the enemies' set. The lambda turns it into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(RoadBothSets, RoadSetCopies, Values(false, true),
                         [](const auto& info) { return info.param ? "FireCracker" : "Enemies"; });

TEST_F(RoadSetTest, SharedHolderIsCopiedUnderEachRoadCopy) {
    RoadSetSpec layout;
    layout.holders = {{{-5, 0}, {0, 1}, {5, 0}}};
    // Roads 0 and 2 share holder 0, with a road that has its own points between them; its index -1
    // means no shared holder.
    layout.roads = {{{}, false, 0}, {{{-5, -2}, {5, -2}}, false, -1}, {{}, false, 0}};
    RoadSet* set = Built(layout);
    GameObject* holder = world.Find("RoadPoints0");
    ASSERT_NE(holder, nullptr);
    for (int r : {0, 2}) {
        // The designed road keeps pointing at the original holder, which stays unmoved.
        EXPECT_EQ(Variant(*set, r, 0)->tranPosInRoundParent.Get(), holder);
        EXPECT_EQ(RoundController::GetPointOnRoad(r * 21)->front(), Vec3(-5, 0));
        for (int v = 1; v < 21; ++v) {
            const DrawPath* copy = Variant(*set, r, v);
            const GameObject* own = copy->tranPosInRoundParent.Get();
            ASSERT_NE(own, nullptr);
            // Each copy needs a holder of its own. Shifting points in the shared one would bend
            // both designed roads and every other copy with them.
            EXPECT_EQ(own->parent(), copy->gameObject());
            ASSERT_EQ(own->childCount(), 3);
            // The enemies' rule holds for shared points too: the entry stays at (-5, 0) while a
            // later point is shifted.
            EXPECT_EQ(own->GetChild(0)->position(), Vec3(-5, 0));
            EXPECT_NE(own->GetChild(2)->position(), Vec3(5, 0));
            EXPECT_EQ(RoundController::GetPointOnRoad(r * 21 + v)->front(), Vec3(-5, 0));
        }
    }
    // Copies with the same variant number on two roads must not share a holder either.
    EXPECT_NE(Variant(*set, 0, 1)->tranPosInRoundParent, Variant(*set, 2, 1)->tranPosInRoundParent);
    EXPECT_EQ(RoundController::GetPointOnRoad(21)->front(), Vec3(-5, -2));
}

// --- Epsilon.

struct EpsilonCase {
    // One epsilon rule: the value given in the layout (scene) and the value the set holds after
    // its first tick (used).
    const char* name;
    bool forFirecracker;
    float scene;
    float used;
};

class RoadSetEpsilon : public RoadSetTest, public ::testing::WithParamInterface<EpsilonCase> {};

// The enemies' set accepts values from 0.02 upwards and the firecrackers' set from 0 upwards.
// Anything below that, or not finite, becomes 0.44. The accepted values are compared exactly
// because they must come through unchanged.
TEST_P(RoadSetEpsilon, SmallOrUnusableValuesBecomeTheDefault) {
    const EpsilonCase& c = GetParam();
    RoadSetSpec layout = ThreeRoadMap();
    layout.epsilon = c.scene;
    EXPECT_EQ(Built(layout, c.forFirecracker)->epsilon, c.used);
}

// Every ordering comparison with NaN is false, so a plain "less than the floor" test would let it
// through and the shifted points would become NaN too.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The pair 0.019 and 0.02 fixes the enemies' floor as inclusive. The value 0.01 is kept by the
// firecrackers' set though the enemies' set would replace it, and 0.9 shows that a large value is
// not cut down.
INSTANTIATE_TEST_SUITE_P(RoadRules, RoadSetEpsilon,
                         Values(EpsilonCase{"enemies_below_floor", false, 0.019f, 0.44f},
                                EpsilonCase{"enemies_at_floor", false, 0.02f, 0.02f},
                                EpsilonCase{"enemies_large", false, 0.9f, 0.9f},
                                EpsilonCase{"enemies_negative", false, -1, 0.44f},
                                EpsilonCase{"enemies_nan", false, kNaN, 0.44f},
                                EpsilonCase{"firecracker_small", true, 0.01f, 0.01f},
                                EpsilonCase{"firecracker_zero", true, 0, 0},
                                EpsilonCase{"firecracker_negative", true, -0.1f, 0.44f},
                                EpsilonCase{"firecracker_infinite", true, kInf, 0.44f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoadSetTest, FirecrackerSetWithZeroEpsilonCopiesTheRoadsExactly) {
    RoadSetSpec layout = ThreeRoadMap();
    // Zero is a valid setting for this class, and it means no shift at all, not even at the entry.
    layout.epsilon = 0;
    Built(layout, true);
    // Curves 22 to 41 are the copies of road 1 and must equal curve 21 point for point.
    for (int v = 1; v < 21; ++v)
        EXPECT_EQ(*RoundControllerFirecracker::GetPointOnRoad(21 + v),
                  *RoundControllerFirecracker::GetPointOnRoad(21));
}

// --- Sea roads.

struct SeaCase {
    // For a single sea road r, min is r * 21 and max is r * 21 + 20, its designed curve and its
    // last copy. Both are -10 when no road is a sea road.
    const char* name;
    std::vector<int> seaRoads;
    int min, max;
};

class RoadSetSea : public RoadSetTest, public ::testing::WithParamInterface<SeaCase> {};

TEST_P(RoadSetSea, FirstAndLastSeaCurvesAreFound) {
    const SeaCase& c = GetParam();
    RoadSetSpec layout = ThreeRoadMap();
    for (int r : c.seaRoads) layout.roads[static_cast<size_t>(r)].isSea = true;
    RoadSet* set = Built(layout);
    EXPECT_EQ(set->roadSeaIndexMin, c.min);
    EXPECT_EQ(set->roadSeaIndexMax, c.max);
    // How the waves tell a sea road: strictly between the two indices.
    for (int r = 0; r < 3; ++r) {
        // The tables hold at most one sea road per map, so this asks whether r is that road.
        const bool sea = c.seaRoads.size() == 1 && c.seaRoads[0] == r;
        // Variant 1 is used because the comparison is strict and variant 0 would equal the
        // minimum. With road 1 as the sea, 21 < 22 < 41 holds, while road 0 gives 1 and road 2
        // gives 43, both outside. With no sea road, no number lies between -10 and -10.
        const int variant1 = r * (set->numberRoadRandom + 1) + 1;
        EXPECT_EQ(set->roadSeaIndexMin < variant1 && variant1 < set->roadSeaIndexMax, sea) << "road " << r;
    }
}

// Covers a sea road at either end and in the middle, so an index that is off by one road or one
// copy shows up.
INSTANTIATE_TEST_SUITE_P(RoadMaps, RoadSetSea,
                         Values(SeaCase{"none", {}, -10, -10}, SeaCase{"first", {0}, 0, 20},
                                SeaCase{"middle", {1}, 21, 41}, SeaCase{"last", {2}, 42, 62}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Getters out of range.

TEST_F(RoadSetTest, IndicesOutsideTheListGiveEmptyListsAndAlarmIndexFive) {
    // Values just outside both ends, one whole stride below zero, and the int limits, where
    // careless index arithmetic would overflow.
    const int outside[] = {-1, -21, 63, 64, 1000, INT_MIN, INT_MAX};
    // A lambda, so the same questions can be asked before and after the builds. A failing ASSERT
    // leaves the lambda, not the test.
    auto check = [&](const char* when) {
        for (int i : outside) {
            // The getters must return an empty list and not a null pointer, because callers
            // dereference the result without asking.
            ASSERT_TRUE(RoundController::GetPointOnRoad(i)) << when;
            EXPECT_TRUE(RoundController::GetPointOnRoad(i)->empty()) << when << " " << i;
            EXPECT_TRUE(RoundController::GetRotateZ(i)->empty()) << when << " " << i;
            EXPECT_EQ(RoundController::GetAlarmIndex(i), 5) << when << " " << i;
            EXPECT_TRUE(RoundControllerFirecracker::GetPointOnRoad(i)->empty()) << when << " " << i;
            EXPECT_EQ(RoundControllerFirecracker::GetAlarmIndex(i), 5) << when << " " << i;
        }
    };
    check("before any build");
    // With both classes built, 63 is a true end of list and not just an index into nothing.
    Built(ThreeRoadMap());
    Built(ThreeRoadMap(), true);
    check("after the builds");
}

// --- Registration.

TEST_F(RoadSetTest, EnemiesSetRegistersOnItsFirstTickAndTheOtherAtCreation) {
    GameObject* enemies = BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    GameObject* lands = BuildRoadSet(world, nullptr, ThreeRoadMap(), true);
    // Neither set has ticked yet. Code that needs the enemies' instance has to wait for a frame,
    // while the firecrackers' instance is there as soon as the set is created.
    EXPECT_FALSE(RoundController::instance);
    EXPECT_EQ(RoundControllerFirecracker::instance.Get(), lands->GetComponent<RoundControllerFirecracker>());
    Step();
    EXPECT_EQ(RoundController::instance.Get(), enemies->GetComponent<RoundController>());
}

TEST_F(RoadSetTest, ALaterRoadSetLeavesTheRegisteredOneInPlace) {
    GameObject* first = BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    Step();
    // The second set is built while the first is alive and registered; its first tick must not
    // take the registration over.
    BuildRoadSet(world, nullptr, ThreeRoadMap(), false);
    Step();
    EXPECT_EQ(RoundController::instance.Get(), first->GetComponent<RoundController>());
}

// --- Sets that are not as they should be.

TEST_F(RoadSetTest, RoadSetWithoutRoadsSaysSoAndLeavesTheListEmpty) {
    // Fills the flat list first. Otherwise the list would be empty anyway, and the test could not
    // show that a set without roads clears it.
    Built(ThreeRoadMap());
    RoadSet* empty = Built(RoadSetSpec{});
    EXPECT_THAT(logText(),
                HasSubstr("Ban can Add Road (Co component class <DrawPath>) lam con cua doi tuong chua "
                          "class RoundController"));
    EXPECT_TRUE(empty->roadParent_Lis.empty());
    EXPECT_TRUE(RoundController::GetPointOnRoad(0)->empty());
    // The same value as for a map without a sea road, so the strict comparison of the waves finds
    // no sea here.
    EXPECT_EQ(empty->roadSeaIndexMin, -10);
}

TEST_F(RoadSetTest, ChildWithoutDrawPathKeepsTheNumberingOfTheOthers) {
    const RoadSetSpec layout = ThreeRoadMap();
    GameObject* obj = BuildRoadSet(world, nullptr, layout, false);
    // Child number 3 takes the slots 3 * 21 = 63 to 83 even though it has no curve to put there.
    world.CreateObject("Fence", obj);  // a fourth child, not a road
    Step();
    EXPECT_THAT(logText(), HasSubstr("road \"Fence\" in Road3 has no DrawPath; curves 63 to 83 are empty"));
    // Road 2 still starts at 42, so the odd child did not shift the numbers of the real roads.
    EXPECT_EQ(*RoundController::GetPointOnRoad(42),
              *BuildRoadCurve(layout.roads[2].points, kRoadSpacing).points);
    for (int i = 63; i < 84; ++i) EXPECT_TRUE(RoundController::GetPointOnRoad(i)->empty());
}

TEST_F(RoadSetTest, BadRoadIsReportedAndTheOthersAreBuilt) {
    RoadSetSpec layout = ThreeRoadMap();
    // The second point lies on the first and is dropped, which leaves one usable point, too few
    // for a curve.
    layout.roads[1].points = {{1, 1}, {1, 1}};
    Built(layout);
    // Points are counted from 1 in the message, while the child number counts from 0 and names the
    // variant, here the designed road.
    EXPECT_THAT(logText(), HasSubstr("road \"RoundController/Road1/Path1\" (child 0): control point 2"));
    EXPECT_THAT(logText(), HasSubstr("fewer than two usable control points"));
    // The failed road keeps its place with an empty curve, so road 2 is still found at 42.
    EXPECT_TRUE(RoundController::GetPointOnRoad(21)->empty());
    EXPECT_FALSE(RoundController::GetPointOnRoad(42)->empty());
}

// --- The flat list outlives the scene.

TEST_F(RoadSetTest, FlatListSurvivesASceneChangeWithoutDangling) {
    world.RegisterScene("ThreeRoads", [](World& w) { BuildRoadSet(w, nullptr, ThreeRoadMap(), false); });
    world.RegisterScene("OneRoad", [](World& w) {
        RoadSetSpec layout;
        // Just one road, so the new list has 21 curves and index 30, valid in the first scene,
        // falls outside it.
        layout.roads = {{{{-5, 0}, {0, 2}, {5, 0}}}};
        BuildRoadSet(w, nullptr, layout, false);
    });
    world.LoadScene("ThreeRoads");
    Step(2);  // loaded at the end of the first frame, built on the second
    // Held the way a mover holds its curve: a shared pointer that keeps the list alive after the
    // flat list lets go of it. Curve 30 is road 1, variant 9.
    const RoadPoints held = RoundController::GetPointOnRoad(30);
    const RoadAngles heldAngles = RoundController::GetRotateZ(30);
    // Copies by value, so a change made through the shared list would show in the later
    // comparison.
    const std::vector<Vec3> points = *held;
    const std::vector<float> angles = *heldAngles;
    // With an empty list the comparisons after the scene change would prove nothing.
    ASSERT_FALSE(points.empty());

    world.LoadScene("OneRoad");
    Step();  // the old scene is gone, the new road set has not ticked yet
    // The registered set went with its scene, and the reference to it must read as null instead of
    // pointing at a destroyed object.
    EXPECT_FALSE(RoundController::instance);
    EXPECT_TRUE(RoundController::GetPointOnRoad(30)->empty());
    EXPECT_EQ(RoundController::GetAlarmIndex(30), 5);
    EXPECT_EQ(*held, points);  // a mover's list stays valid
    EXPECT_EQ(*heldAngles, angles);

    Step();
    EXPECT_TRUE(RoundController::instance);
    // The new road covers curves 0 to 20, and nothing of the old scene's 63 is left behind it.
    EXPECT_FALSE(RoundController::GetPointOnRoad(20)->empty());
    EXPECT_TRUE(RoundController::GetPointOnRoad(21)->empty());
    EXPECT_TRUE(RoundController::GetPointOnRoad(30)->empty());
}

}  // namespace
}  // namespace tf
