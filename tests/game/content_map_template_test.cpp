// Shipped maps loaded into templates: the children the game looks up by name are there, copies
// of them come to life (roads built, spots shown while placing, waves released).
#include <gtest/gtest.h>

#include "content_test_support.h"
#include "enemy_test_fixture.h"
#include "play/load_map.h"

namespace tf {
namespace {

using content_testing::DataDir;

// Small backgrounds: the picture's content is the art's business, not the template's.
constexpr MapBuildOptions kQuickBackground{10};

// Loads shipped maps by number into the test world and checks the templates made from them. Load
// runs LoadMap and returns the registered template, which the structure tests read without
// changing; Place makes a copy of it, and the tests of behaviour step the world so that the copy
// runs. The map numbers matter, since the tests rely on what those maps contain: 4 has a sea road,
// 5 a subway, 6 a night, and 1 neither night nor subway.
class ContentMapTemplate : public enemy_testing::EnemyTest {
  protected:
    const GameObject& Load(int n) {
        const MapLoadResult result = LoadMap(DataDir(), n, world(), kQuickBackground);
        EXPECT_TRUE(result.ok) << testing::PrintToString(result.problems);
        // The template is found by the name that LoadMap returned, so the tests do not depend on
        // how templates are named.
        const GameObject* map = world().Template(result.templateName);
        EXPECT_NE(map, nullptr);
        return *map;
    }
    GameObject& Place(int n) { return *world().Instantiate(Load(n)); }
};

TEST_F(ContentMapTemplate, HoldsTheChildrenTheGameLooksUpByName) {
    const GameObject& map = Load(4);
    for (const char* name : {"Background", "RoundController", "BuildSpots", "EnemyMoveController"})
        EXPECT_NE(map.FindChild(name), nullptr) << name;
    EXPECT_NE(map.FindByPath("RoundController/Path0")->GetComponent<DrawPath>(), nullptr);
    EXPECT_TRUE(map.FindByPath("RoundController/Path1")->GetComponent<DrawPath>()->isSea);
    EXPECT_NE(map.FindByPath("EnemyMoveController/EnemyObjects"), nullptr);
}

TEST_F(ContentMapTemplate, TheWaveControllerHasTheTableTheLandKindsAndTheBoats) {
    const GameObject& map = Load(4);
    const auto* waves = map.FindChild("EnemyMoveController")->GetComponent<EnemyMoveController>();
    ASSERT_NE(waves, nullptr);
    EXPECT_TRUE(waves->isTurnAutomatic);
    EXPECT_FALSE(waves->isMapBonus);
    EXPECT_FALSE(waves->dataMap.parameterMap.empty());
    // Land kinds and boats sit in separate lists: 16 entries here and two in obj_Sea, which add up
    // to the 18 shipped kinds.
    ASSERT_EQ(waves->gameObjectMove.size(), 16u);
    for (const Handle<GameObject>& t : waves->gameObjectMove) EXPECT_TRUE(t);
    EXPECT_EQ(waves->gameObjectMove.front()->name(), "Enemy1");
    ASSERT_EQ(waves->obj_Sea.size(), 2u);
    EXPECT_EQ(waves->obj_Sea[0]->name(), "Enemy17");
    EXPECT_EQ(waves->obj_Sea[1]->name(), "Enemy18");
    EXPECT_TRUE(waves->obj_Sea[0]->GetComponent<Enemy>()->isBoat);
}

TEST_F(ContentMapTemplate, BuildSpotMarkersCarryTheColliderOnTheBuildSpotLayerAndStayHidden) {
    const GameObject& map = Load(1);
    const GameObject* spots = map.FindChild("BuildSpots");
    const auto* waves = map.FindChild("EnemyMoveController")->GetComponent<EnemyMoveController>();
    ASSERT_GE(spots->childCount(), 8);
    // One marker per spot. childCount() is signed and size() is not, hence the cast.
    ASSERT_EQ(waves->landPutFirecracker.size(), static_cast<size_t>(spots->childCount()));
    for (const Handle<GameObject>& marker : waves->landPutFirecracker) {
        ASSERT_TRUE(marker);
        EXPECT_EQ(marker->name(), kBuildSpotMarkerName);
        EXPECT_EQ(marker->parent()->parent(), spots) << "a marker's parent is its spot";
        EXPECT_EQ(marker->layer(), kBuildSpotLayer);
        EXPECT_NE(marker->GetComponent<BoxCollider2D>(), nullptr);
        // Markers start inactive and come up through OnOffLandPutFirecracker, as the next test
        // shows.
        EXPECT_FALSE(marker->activeSelf());
    }
    EXPECT_EQ(world().layers().NameToLayer(kBuildSpotLayerName), kBuildSpotLayer);
}

TEST_F(ContentMapTemplate, APlacedCopyShowsItsOwnSpotsWhilePlacing) {
    GameObject& map = Place(1);
    Step();
    auto* waves = map.FindChild("EnemyMoveController")->GetComponent<EnemyMoveController>();
    waves->OnOffLandPutFirecracker(true);
    for (const Handle<GameObject>& marker : waves->landPutFirecracker) {
        ASSERT_TRUE(marker);
        // The copy's handles must point at its own markers. Had they kept pointing into the
        // template, the call would have switched on the template's markers and the placed map
        // would show none.
        EXPECT_TRUE(marker->IsDescendantOf(&map));
        // activeInHierarchy also needs the marker's parents to be active, which activeSelf would
        // not tell.
        EXPECT_TRUE(marker->activeInHierarchy());
    }
}

TEST_F(ContentMapTemplate, ThePlacedRoadsAreBuiltWithTheSeaRoadLocated) {
    Place(4);
    Step(2);
    // The points of both roads lie in one static list, 21 per road: road 0 takes indexes 0 to 20
    // and the sea road 21 to 41, the two bounds checked below.
    EXPECT_EQ(RoundController::drawPathScript_Lis.size(), 2u * 21u);
    ASSERT_TRUE(RoundController::instance);
    EXPECT_EQ(RoundController::instance->roadSeaIndexMin, 21);
    EXPECT_EQ(RoundController::instance->roadSeaIndexMax, 41);
}

TEST_F(ContentMapTemplate, ASubwayMapHasTriggerAreasNamedSubway) {
    const GameObject& map = Load(5);
    const GameObject* subway = map.FindByPath("Subways/Subway");
    ASSERT_NE(subway, nullptr);
    const auto* box = subway->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
}

TEST_F(ContentMapTemplate, ANightMapStartsDarkAndLightensAsTheLevelBegins) {
    GameObject& map = Place(6);
    GameObject* overlay = map.FindChild("DarkNight");
    ASSERT_NE(overlay, nullptr);
    auto* sprite = overlay->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    Step(30);
    // Both bounds are strict, so frame 30 has to fall inside the fade. A fade finished by then
    // would fail the check against 0.
    EXPECT_LT(sprite->color.a, 1);
    EXPECT_GT(sprite->color.a, 0);
    EXPECT_EQ(ControlDarkNight::instance.Get(), overlay->GetComponent<ControlDarkNight>());
}

TEST_F(ContentMapTemplate, AMapWithoutNightOrSubwayHasNeither) {
    const GameObject& map = Load(1);
    EXPECT_EQ(map.FindChild("DarkNight"), nullptr);
    EXPECT_EQ(map.FindChild("Subways"), nullptr);
}

TEST_F(ContentMapTemplate, TheFirstWaveSendsEnemiesDownTheRoad) {
    GameObject& map = Place(1);
    Step();
    auto* waves = map.FindChild("EnemyMoveController")->GetComponent<EnemyMoveController>();
    // Wave indexes count from 0. The 12 seconds leave time for enemies to be released, and the
    // check needs at least one still alive at that moment.
    waves->CallWave(0);
    StepSeconds(12);
    EXPECT_GT(waves->AliveEnemies(), 0) << logText();
}

}  // namespace
}  // namespace tf
