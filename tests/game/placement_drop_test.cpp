// Dropping a carried firecracker: onto free and blocked ground, the short-drag cancel, payment,
// names, the first firecracker's countdown, and a drop the money no longer covers.
#include <gtest/gtest.h>

#include "placement_test_fixture.h"
#include "platform/render/picture_library.h"
#include "platform/render/sprite_renderer.h"

namespace tf::firecracker_testing {
namespace {

// Drags a carried firecracker across a small field and checks what the release leaves behind.
// DragAndDrop in the fixture presses, creates the carrier, moves it and lets go, then returns the
// firecracker if it ended up under the field's parent object, or an empty handle if the drop was
// refused. The tests compare that result with the money, the counters, the buy buttons and the
// build-spot markers. A firecracker costs 50 here, so 1000 becomes 950 after one drop.
constexpr Vec3 kSpot{1, 0, 0};
constexpr Vec3 kAway{-2, -1, 0};

// One drag and its outcome. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct DropCase {
    const char* name;
    Vec3 from, to;
    bool standingFirecracker;  // a firecracker already stands on the spot
    bool placed;
};

class PlacementDropTest : public PlacementTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(PlacementDropTest, DropsOnlyOnAFreeSpotAfterARealDrag) {
    const DropCase& c = GetParam();
    MakeField(1000);
    GameObject* spot = AddSpot(kSpot);
    if (c.standingFirecracker) {
        Place(kSpot, 1000);
        // Resets the balance after the standing firecracker is placed, so that each case starts
        // from 1000 and 950 means exactly one payment.
        level_->money = 1000;
    }
    const Handle<GameObject> dropped = DragAndDrop(c.from, c.to);
    EXPECT_EQ(static_cast<bool>(dropped), c.placed);
    EXPECT_FALSE(carrier_) << "the carrier goes on every release";
    EXPECT_FALSE(waves_->landPutFirecracker[0]->activeSelf()) << "build spots hidden again";
    EXPECT_EQ(level_->money, c.placed ? 950 : 1000);
    if (c.placed) {
        EXPECT_TRUE(dropped->activeInHierarchy());
        EXPECT_TRUE(Distance2D(dropped->position(), kSpot) < 0.01f);
        // The recorded object is the spot itself, not the marker child that the wave controller
        // lists.
        EXPECT_EQ(GameData::objPutFirecracker.Get(), spot);
    }
}

// In the last case the drag runs from x = 0.7 to x = 1.1, which is 0.4 units. It ends on the spot,
// whose 0.5-wide marker box spans 0.75 to 1.25, so the refusal comes from the short distance and
// not from the ground. The tap on the spot is refused for the same reason.
INSTANTIATE_TEST_SUITE_P(Placement, PlacementDropTest,
                         ::testing::Values(DropCase{"FreeSpot", kAway, kSpot, false, true},
                                           DropCase{"NoSpotUnder", kSpot, kAway, false, false},
                                           DropCase{"FireCrackerInTheWay", kAway, kSpot, true, false},
                                           DropCase{"TapWithoutDrag", kSpot, kSpot, false, false},
                                           DropCase{"DragShorterThanHalfAUnit", kSpot + Vec3{-0.3f, 0, 0},
                                                    kSpot + Vec3{0.1f, 0, 0}, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PlacementTestF : public PlacementTest {};

TEST_F(PlacementTestF, TheCarriedFirecrackerShowsWithARingGreenOverFreeGroundAndRedElsewhere) {
    MakeField();
    AddSpot(kSpot);
    InputScript script;
    // A press without a release keeps the carrier in hand for as long as the test needs it. The
    // later move is injected directly, since the script holds nothing more.
    script.Press(world().time().frameCount() + 1, ScreenAt(kAway));
    engine().input().SetScript(script);
    Step();
    GameObject* carrier = buttons_->CreateObj(FirecrackerCarrierTemplateName(1), kBuyButton);
    ASSERT_NE(carrier, nullptr);
    const Handle<GameObject> ring = carrier->GetComponent<PlacementCarrier>()->rangeRing;
    Step(2);
    EXPECT_TRUE(waves_->landPutFirecracker[0]->activeSelf()) << "build spots shown while dragging";
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->color, PlacementCarrier::kRingBlocked);
    const GameObject* ghost = carrier->FindChild("Ghost");
    ASSERT_NE(ghost, nullptr);
    ASSERT_TRUE(ghost->activeInHierarchy());
    const auto* look = ghost->GetComponent<SpriteRenderer>();
    EXPECT_LT(look->color.a, 1) << "see-through, so the spot below shows";
    EXPECT_GT(look->color.a, 0.3f);
    EXPECT_NE(look->picture, PictureLibrary::Placeholder());
    engine().input().Inject(PlatformEvent{PlatformEvent::Type::PointerMove, ScreenAt(kSpot)});
    Step(2);
    EXPECT_EQ(ring->GetComponent<SpriteRenderer>()->color, PlacementCarrier::kRingFree);
    EXPECT_TRUE(Distance2D(carrier->position(), kSpot) < 0.01f) << "the carrier follows the pointer";
}

TEST_F(PlacementTestF, PaysOnceAndNamesEveryDropWithTheRunningCount) {
    MakeField(1000);
    AddSpot(kSpot);
    AddSpot({-1, 1, 0});
    // This count is static and carries over from earlier tests, so the expected names are worked
    // out from its value at the start.
    const int before = PlacementCarrier::numberFirecracker;
    const Handle<GameObject> first = DragAndDrop(kAway, kSpot);
    // The extra second gives a repeated payment time to show up in the balance.
    StepSeconds(1);
    EXPECT_EQ(level_->money, 950);
    const Handle<GameObject> second = DragAndDrop(kAway, {-1, 1, 0});
    StepSeconds(1);
    EXPECT_EQ(level_->money, 900);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "FireCreacker" + std::to_string(before + 1));
    EXPECT_EQ(second->name(), "FireCreacker" + std::to_string(before + 2));
}

TEST_F(PlacementTestF, DropRetintsTheBuyButtonsTheMoneyNoLongerCovers) {
    MakeField(1000);
    AddSpot(kSpot);
    level_->colorButtonFireNotMoney = Color(0.5f, 0.5f, 0.5f, 0.2f);
    // The starting 1000 covers both prices. The 950 left after the drop still covers 900 but not
    // 960, so just the second button may change.
    for (int price : {900, 960}) {
        ButtonFireSprite button;
        button.buttonBuyFire = world().CreateObject("button")->AddComponent<SpriteRenderer>();
        button.moneyBuyFireText = world().CreateObject("price")->AddComponent<TextRenderer>();
        button.moneyBuy = price;
        level_->buttonFireSprite.push_back(button);
    }
    ASSERT_TRUE(DragAndDrop(kAway, kSpot));
    EXPECT_EQ(level_->buttonFireSprite[0].buttonBuyFire->color, Color::White());
    // The tint takes its red, green and blue from the configured colour, but the alpha of 0.2 is
    // replaced by 1.
    EXPECT_EQ(level_->buttonFireSprite[1].buttonBuyFire->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(level_->buttonFireSprite[1].moneyBuyFireText->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(PlacementTestF, FirstFirecrackerStartsTheCountdown) {
    MakeField();
    AddSpot(kSpot);
    // This counter is separate from PlacementCarrier::numberFirecracker, which numbers the names.
    // Checking that the countdown is off beforehand ties its start to the drop.
    EXPECT_EQ(GameController::numberFirecracker, 0);
    EXPECT_FALSE(waves_->IsInvoking("CountTimeStartWave"));
    ASSERT_TRUE(DragAndDrop(kAway, kSpot));
    EXPECT_EQ(GameController::numberFirecracker, 1);
    EXPECT_TRUE(waves_->IsInvoking("CountTimeStartWave"));
}

TEST_F(PlacementTestF, SpotOfASoldFirecrackerTakesANewOne) {
    MakeField();
    AddSpot(kSpot);
    const Handle<GameObject> first = DragAndDrop(kAway, kSpot);
    ASSERT_TRUE(first);
    first->GetComponent<Firecracker>()->Sell();
    // One frame passes between the sale and the next drag, as a firecracker still standing there
    // would block the spot.
    Step();
    EXPECT_TRUE(DragAndDrop(kAway, kSpot));
}

TEST_F(PlacementTestF, DropTheMoneyNoLongerCoversIsRefused) {
    MakeField(1000);
    AddSpot(kSpot);
    // The carrier is created while there is enough money, and the balance falls to 20 halfway
    // through the drag. The price of 50 therefore has to be checked again at the release, or the
    // drop would leave -30.
    const Handle<GameObject> dropped = DragAndDrop(kAway, kSpot, 10, [&] { level_->money = 20; });
    StepSeconds(1);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(level_->money, 20) << "money never goes below 0 through a drop";
    EXPECT_EQ(GameController::numberFirecracker, 0);
}

TEST_F(PlacementTestF, CarrierIsTaggedToBuyAndCarriesAnInactiveFirecracker) {
    MakeField();
    GameObject* carrier = buttons_->CreateObj(FirecrackerCarrierTemplateName(1), kBuyButton);
    ASSERT_NE(carrier, nullptr);
    EXPECT_TRUE(carrier->CompareTag(kToBuyTag));
    EXPECT_EQ(carrier->parent(), parent_);
    const GameObject* body = carrier->GetComponent<PlacementCarrier>()->firecrackerObject.Get();
    ASSERT_NE(body, nullptr);
    // While carried, the firecracker hangs below the carrier, which itself hangs below parent_.
    // DragAndDrop relies on this: a body found directly under parent_ has been dropped.
    EXPECT_EQ(body->parent(), carrier);
    EXPECT_FALSE(body->activeSelf());
    EXPECT_NE(body->GetComponent<Firecracker>(), nullptr);
}

}  // namespace
}  // namespace tf::firecracker_testing
