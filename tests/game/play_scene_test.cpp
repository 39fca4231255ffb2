// The Play scene as the player meets it: a firecracker bought by dragging its buy button onto a
// build spot, and the wave button calling the first wave.
#include <string>

#include "firecrackers/firecracker_tables_loader.h"
#include "firecrackers/placement_carrier.h"
#include "platform/render/picture.h"
#include "play_hud_fixture.h"

namespace tf::play_hud_testing {
namespace {

using PlaySceneTest = PlaySceneFixture;

// Nothing is drawn here, so no picture may be painted either: not at the scene's load, not for
// the buy bar's layout, not for the firecracker placed.
TEST_F(PlaySceneTest, DraggingTheFirstBuyButtonOntoABuildSpotBuysAndPlacesAFirecracker) {
    const uint64_t painted = Picture::paintings();
    LoadMap1();
    const FirecrackerTables* tables = GameFirecrackerTables();
    ASSERT_NE(tables, nullptr);
    const int before = GameController::instance->GetMoney();
    ASSERT_GE(before, tables->Kind(1)->price) << "map 1 starts with enough money for a minigun";
    const Vec3 spot = FreeSpot();

    Drag("Button_BuyFireCreacker1", OnScreen("Main Camera", spot));

    EXPECT_EQ(GameController::instance->GetMoney(), before - tables->Kind(1)->price);
    const std::string name = "FireCreacker" + std::to_string(PlacementCarrier::numberFirecracker);
    const GameObject* placed = world().Find(name);
    ASSERT_NE(placed, nullptr) << name;
    EXPECT_LT(Distance2D(placed->position(), spot), 0.01f);
    EXPECT_EQ(placed->parent(), world().Find("FireCrackers"));
    EXPECT_EQ(Picture::paintings(), painted) << "a run that draws nothing paints nothing";
}

TEST_F(PlaySceneTest, ATapOnABuyButtonWithoutADragCostsNothing) {
    LoadMap1();
    const int before = GameController::instance->GetMoney();
    const int count = PlacementCarrier::numberFirecracker;
    const Vec2 from = ButtonOnScreen("Button_BuyFireCreacker1");
    InputScript script;
    script.Drag(NextFrame(), from, from + Vec2{0, 4}, 12);
    Play(script, 20);
    EXPECT_EQ(GameController::instance->GetMoney(), before);
    EXPECT_EQ(PlacementCarrier::numberFirecracker, count);
    EXPECT_EQ(world().FindWithTag("ToBuy"), nullptr) << "the carrier goes on the release";
}

TEST_F(PlaySceneTest, TheBuyButtonsShowTheTablePricesAndTheWaveButtonCallsTheFirstWave) {
    LoadMap1();
    const FirecrackerTables* tables = GameFirecrackerTables();
    ASSERT_NE(tables, nullptr);
    ASSERT_EQ(GameController::instance->buttonFireSprite.size(), 6u);
    for (int kind = 1; kind <= 6; ++kind) {
        const ButtonFireSprite& b = GameController::instance->buttonFireSprite[static_cast<size_t>(kind - 1)];
        EXPECT_EQ(b.moneyBuy, tables->Kind(kind)->price);
        ASSERT_TRUE(b.moneyBuyFireText);
        EXPECT_EQ(b.moneyBuyFireText->text, std::to_string(tables->Kind(kind)->price));
        EXPECT_NE(world().Find("Button_BuyFireCreacker" + std::to_string(kind)), nullptr);
    }

    InputScript script;
    const Vec2 wave = ControlOnScreen(ButtonGame::instance->buttonWave);
    script.Press(NextFrame(), wave).Release(NextFrame() + 1, wave);
    Play(script, 3);
    EXPECT_TRUE(ButtonGame::isClickWave);
    EXPECT_EQ(ButtonGame::instance->ClickWaveCount, 1);
}

}  // namespace
}  // namespace tf::play_hud_testing
