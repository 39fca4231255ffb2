// Selecting a placed firecracker by a tap, the menu's refresh every 0.4 s of game time, and the
// presses that deselect it.
#include <gtest/gtest.h>

#include "level/game_data.h"
#include "selection_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

// Scripted taps at field points select a firecracker or end its selection, and the tests read the
// outcome from its isChosen flag, its ring and the menu's labels or position. MakeSelectionField
// leaves a dropped firecracker on kSpot for them to tap. Prices, an open shop or a lesson are set
// between taps, so the order of those lines decides which tap they affect.
class SelectionTapTest : public SelectionTest {};

TEST_F(SelectionTapTest, TapSelectsShowsTheRingAndFillsTheMenu) {
    MakeSelectionField();
    EXPECT_FALSE(RingShown());
    TapAt(kSpot);
    EXPECT_TRUE(FC().isChosen);
    EXPECT_TRUE(RingShown());
    EXPECT_EQ(menu_->textName->text, "MINIGUN");
    EXPECT_TRUE(MenuSettled()) << "the menu slides in";
}

TEST_F(SelectionTapTest, MenuIsRefreshedEvery0_4SecondsOfGameTime) {
    MakeSelectionField();
    // One frame only, so selectedAt is the time of the frame that took the tap.
    TapAt(kSpot, 1);
    const double selectedAt = world().time().time();
    FC().priceSell = 123;
    RunUntil([&] { return menu_->textPriceSell->text == "Sell 123"; }, 1);
    // One and a half frames at 60 a second, so the label may change from 0.375 to 0.425 s after
    // the tap.
    EXPECT_NEAR(world().time().time() - selectedAt, 0.4, 1.5 / 60);
    // Frames still run at time scale 0 but game time stands still, so 60 of them must not bring
    // the 7 to the label.
    world().time().SetTimeScale(0);
    FC().priceSell = 7;
    Step(60);
    EXPECT_EQ(menu_->textPriceSell->text, "Sell 123") << "the refresh pauses with the game";
}

TEST_F(SelectionTapTest, TapIsIgnoredWhileTheShopIsOpen) {
    MakeSelectionField();
    TapAt({3, 2, 0});  // empty ground: the new firecracker's selection ends
    SelectionSeams::Current().isShopOn = [] { return true; };
    TapAt(kSpot);
    EXPECT_FALSE(FC().isChosen);
    EXPECT_FALSE(RingShown());
}

// The information board follows the last firecracker tapped, even a tap its guards ignore.
TEST_F(SelectionTapTest, TapMakesItsKindTheOneTheBoardShows) {
    MakeSelectionField();
    for (const bool shopOpen : {false, true}) {
        // Set again before each tap to something other than the expected 1, so the second pass
        // cannot succeed on what the first one left.
        GameData::indexChooseFC = 4;
        SelectionSeams::Current().isShopOn = [shopOpen] { return shopOpen; };
        TapAt(kSpot);
        EXPECT_EQ(GameData::indexChooseFC, 1) << "shop open: " << shopOpen;
    }
}

struct DeselectCase {
    const char* name;
    Vec3 tap;
    bool tutorialItem6;
    bool stillSelected;
    bool menuStays;
};

class SelectionDeselect : public SelectionTest, public ::testing::WithParamInterface<DeselectCase> {};

TEST_P(SelectionDeselect, PressElsewhere) {
    const DeselectCase& c = GetParam();
    MakeSelectionField();
    Handle<GameObject> other = DragAndDrop({-2, -1, 0}, {-1, 1, 0});
    ASSERT_TRUE(other);
    GameObject* pedestal = world().CreateObject("item8_Pedestal");
    pedestal->SetPosition({-3, -2, 0});
    pedestal->AddComponent<BoxCollider2D>()->size = {0.5f, 0.5f};
    TapAt(kSpot);
    ASSERT_TRUE(MenuSettled());
    // Set after the selecting tap, so the lesson can affect only the press that follows.
    level_->isTutorialItem6 = c.tutorialItem6;
    TapAt(c.tap);
    EXPECT_EQ(FC().isChosen, c.stillSelected);
    EXPECT_EQ(RingShown(), c.stillSelected);
    if (c.menuStays)
        EXPECT_TRUE(MenuSettled());
    else
        EXPECT_TRUE(MenuClosed());
}

// Selection and menu part ways in one row: tapping another firecracker ends this selection but
// keeps the menu open for the new one. The two empty-ground rows tap the same point and differ
// only in the lesson flag. The table uses kSelectionSpot because kSpot is a protected member of
// the fixture.
INSTANTIATE_TEST_SUITE_P(
    Selection, SelectionDeselect,
    ::testing::Values(DeselectCase{"EmptyGround", {3, -2, 0}, false, false, false},
                      DeselectCase{"ItsOwnBody", kSelectionSpot, false, true, true},
                      DeselectCase{"ItemPedestal", {-3, -2, 0}, false, false, false},
                      DeselectCase{"AnotherFireCracker", {-1, 1, 0}, false, false, true},
                      DeselectCase{"EmptyGroundDuringTheItem6Lesson", {3, -2, 0}, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTapTest, TapOnAnotherFirecrackerSelectsItAndRefillsTheMenu) {
    MakeSelectionField();
    Handle<GameObject> other = DragAndDrop({-2, -1, 0}, {-1, 1, 0});
    ASSERT_TRUE(other);
    TapAt(kSpot);
    FC().priceSell = 11;
    auto& second = *other->GetComponent<Firecracker>();
    second.priceSell = 22;
    TapAt({-1, 1, 0});
    EXPECT_FALSE(FC().isChosen);
    EXPECT_TRUE(second.isChosen);
    EXPECT_EQ(menu_->textPriceSell->text, "Sell 22");
    // Long enough for two refreshes at 0.4 s, either of which would bring back 11 if the first
    // firecracker were still writing.
    StepSeconds(1);
    EXPECT_EQ(menu_->textPriceSell->text, "Sell 22") << "the deselected one no longer refreshes";
}

TEST_F(SelectionTapTest, OpeningTheSettingsPanelDeselectsAndClosesTheMenu) {
    MakeSelectionField();
    TapAt(kSpot);
    ASSERT_TRUE(MenuSettled());
    buttons_->isSetting = true;
    // One frame must be enough to deselect; the menu may take longer to slide away, which
    // MenuClosed waits for.
    Step();
    EXPECT_FALSE(FC().isChosen);
    EXPECT_FALSE(RingShown());
    EXPECT_TRUE(MenuClosed());
}

}  // namespace
}  // namespace tf::firecracker_testing
