// The put-time scale while a carrier is held and a pause taken during the drag; the carrier's
// range ring.
#include <gtest/gtest.h>

#include "firecrackers/carrier_range_ring.h"
#include "placement_test_fixture.h"
#include "platform/render/picture_library.h"

namespace tf::firecracker_testing {
namespace {

// Checks how holding a carrier changes the game's time scale and how the range ring gets its size.
// The drag tests use DragAndDrop's midway callback to read or change the scale while the carrier
// is held, then look at it again after the release. The ring test needs no drag and builds its
// ring by hand.
class PlacementDragScaleTest : public PlacementTest {};

class PlacementDragScaleFrom : public PlacementTest, public ::testing::WithParamInterface<float> {};

TEST_P(PlacementDragScaleFrom, DragRunsAtThePutScaleAndRestoresIt) {
    MakeField();
    AddSpot({1, 0, 0});
    // 0.25 differs from the fixture's 0.5 and from both starting scales, so reading it midway
    // proves that the setting is used. The initial -1 would expose a callback that never ran.
    buttons_->putTimeScale.timeScalePutCannon = 0.25f;
    world().time().SetTimeScale(GetParam());
    float held = -1;
    ASSERT_TRUE(DragAndDrop({-2, 0, 0}, {1, 0, 0}, 10, [&] { held = world().time().timeScale(); }));
    EXPECT_FLOAT_EQ(held, 0.25f);
    EXPECT_FLOAT_EQ(world().time().timeScale(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Placement, PlacementDragScaleFrom, ::testing::Values(1.0f, 2.0f));

TEST_F(PlacementDragScaleTest, PauseDuringADragOutlivesTheRelease) {
    MakeField();
    AddSpot({1, 0, 0});
    // The release must not bring back the scale from before the drag when something else has
    // changed it meanwhile.
    DragAndDrop({-2, 0, 0}, {1, 0, 0}, 10, [&] { world().time().SetTimeScale(0); });
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0);
}

TEST_F(PlacementDragScaleTest, CarrierRingShowsTheRangeWithThePermanentMultiplier) {
    PictureLibrary::Shared().Register("test.ring400", [] { return Picture(400, 400); });
    GameObject* ring = world().CreateObject("ring");
    // Kept inactive until the picture, scale and index are set, so the component starts with them
    // in place. With a multiplier of 1 the expected size is 1.5 * 1 / 2 = 0.75.
    ring->SetActive(false);
    ring->AddComponent<SpriteRenderer>()->picture = PictureLibrary::Shared().Get("test.ring400");
    ring->SetLocalScale({1.5f, 1.5f, 1});
    ring->AddComponent<CarrierRangeRing>()->indexFC = 3;
    ring->SetActive(true);
    const float s = 1.5f * GameData::GetLevelMultiplierFC(3) / 2.0f;
    EXPECT_FLOAT_EQ(ring->localScale().x, s);
    EXPECT_FLOAT_EQ(ring->localScale().y, s);
    EXPECT_FLOAT_EQ(ring->localScale().z, 0);
}

}  // namespace
}  // namespace tf::firecracker_testing
