// The action menu's buttons acting on the selected firecracker: sell, upgrade and hellfire only
// once the menu has slid in, the target modes at any time, and the refusals.
#include <gtest/gtest.h>

#include <functional>

#include "selection_test_fixture.h"

namespace tf::firecracker_testing {
namespace {

// Each test drops a firecracker on the field, taps it to open its menu and then taps a menu button
// through the scripted input. Two tables drive the button tests: a row names a button and carries
// a predicate that reads the firecracker afterwards to tell whether the click took effect. One
// table varies whether the menu is still sliding, the other arranges a refusal once it is at rest.
// The remaining tests follow what a successful click does to the money, the menu and its labels.
struct ButtonCase {
    const char* name;
    const char* button;
    bool settled;  // the menu has finished sliding in
    std::function<bool(const Firecracker&, const GameObject& body)> acted;
};

bool Sold(const Firecracker&, const GameObject& body) {
    return !body.activeSelf();
}
bool Upgrading(const Firecracker& fc, const GameObject&) {
    return fc.isUpgrading;
}
bool HellFiring(const Firecracker& fc, const GameObject&) {
    return fc.isHellFiring;
}
// The returned function keeps the pointer, not a copy of the text, so the mode must outlive it;
// the table passes string literals. A mode can differ from its button's name: ButtonTargetWeakest
// sets TargetWeak.
std::function<bool(const Firecracker&, const GameObject&)> Mode(const char* mode) {
    return [mode](const Firecracker& fc, const GameObject&) { return fc.nameTargetOldRotate == mode; };
}

class SelectionMenuButton : public SelectionTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SelectionMenuButton, ActsOnlyWhenAllowed) {
    const ButtonCase& c = GetParam();
    MakeSelectionField();
    FC().hellFire = 100;
    // No target button in the table sets this value, so a mode counts as acted only if the tap
    // itself chose it.
    FC().nameTargetOldRotate = "none";
    TapAt(kSpot);
    if (c.settled) {
        ASSERT_TRUE(MenuSettled());
    }
    // The tap runs only three frames, which must leave an unsettled menu still moving; otherwise
    // the sliding rows would test a menu at rest.
    ASSERT_EQ(menu_->IsMenuMoving(), !c.settled);
    TapButton(c.button);
    // SellWhileSliding gives false || false, so the body must stay active; NearestWhileSliding
    // gives false || true, so the mode must change.
    EXPECT_EQ(c.acted(FC(), *fc_), c.settled || std::string(c.button).starts_with("ButtonTarget"));
}

INSTANTIATE_TEST_SUITE_P(
    Selection, SelectionMenuButton,
    ::testing::Values(ButtonCase{"Sell", "ButtonSell", true, Sold},
                      ButtonCase{"SellWhileSliding", "ButtonSell", false, Sold},
                      ButtonCase{"Upgrade", "ButtonUpgrade", true, Upgrading},
                      ButtonCase{"UpgradeWhileSliding", "ButtonUpgrade", false, Upgrading},
                      ButtonCase{"HellFire", "ButtonHellFire", true, HellFiring},
                      ButtonCase{"HellFireWhileSliding", "ButtonHellFire", false, HellFiring},
                      ButtonCase{"NearestWhileSliding", "ButtonTargetNearest", false, Mode("TargetNearest")},
                      ButtonCase{"StrongestWhileSliding", "ButtonTargetStrong", false, Mode("TargetStrong")},
                      ButtonCase{"WeakestWhileSliding", "ButtonTargetWeakest", false, Mode("TargetWeak")}),
    [](const auto& info) { return std::string(info.param.name); });

class SelectionMenuTest : public SelectionTest {};

TEST_F(SelectionMenuTest, SellPaysTheRefundAndClosesTheMenu) {
    MakeSelectionField();
    TapAt(kSpot);
    ASSERT_TRUE(MenuSettled());
    const int before = level_->money;
    TapButton("ButtonSell");
    EXPECT_EQ(level_->money, before + 25);
    EXPECT_TRUE(MenuClosed());
}

TEST_F(SelectionMenuTest, UpgradeClosesTheMenuAndDeselects) {
    MakeSelectionField();
    TapAt(kSpot);
    ASSERT_TRUE(MenuSettled());
    TapButton("ButtonUpgrade");
    EXPECT_TRUE(FC().isUpgrading);
    EXPECT_FALSE(FC().isChosen);
    EXPECT_TRUE(MenuClosed());
}

TEST_F(SelectionMenuTest, TargetModeColoursOnlyTheChosenLabel) {
    MakeSelectionField();
    TapAt(kSpot);
    TapButton("ButtonTargetStrong");
    EXPECT_EQ(menu_->textTargetStrongest->color, menu_->colorTextChoose);
    EXPECT_EQ(menu_->textTargetNearest->color, menu_->colorText);
    EXPECT_EQ(menu_->textTargetWeak->color, menu_->colorText);
    EXPECT_TRUE(FC().isChosen) << "a target-mode click keeps the menu";
}

struct RefusalCase {
    const char* name;
    const char* button;
    std::function<void(Firecracker&)> arrange;
    std::function<bool(const Firecracker&, const GameObject&)> acted;
};

class SelectionRefusal : public SelectionTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SelectionRefusal, HasNoEffect) {
    const RefusalCase& c = GetParam();
    MakeSelectionField();
    TapAt(kSpot);
    ASSERT_TRUE(MenuSettled());
    // The refusal is arranged only after the menu has opened and settled, so the sliding rule
    // cannot be what stops the click.
    c.arrange(FC());
    TapButton(c.button);
    EXPECT_FALSE(c.acted(FC(), *fc_));
}

// The charge row stops at 99, one short of the 100 with which the hellfire button acts above.
// Changes to the seams end with the test, as the fixture resets them before and after.
INSTANTIATE_TEST_SUITE_P(
    Selection, SelectionRefusal,
    ::testing::Values(
        RefusalCase{"SellDuringTheTutorial", "ButtonSell",
                    [](Firecracker&) { SelectionSeams::Current().isTutorial = [] { return true; }; }, Sold},
        RefusalCase{"SellDuringTheItem6Lesson", "ButtonSell",
                    [](Firecracker&) { GameController::instance->isTutorialItem6 = true; }, Sold},
        RefusalCase{
            "UpgradeDuringTheHellfireLesson", "ButtonUpgrade",
            [](Firecracker&) { SelectionSeams::Current().isTutorialHellFireTarget = [] { return true; }; },
            Upgrading},
        RefusalCase{"HellFireBeforeFullCharge", "ButtonHellFire", [](Firecracker& fc) { fc.hellFire = 99; },
                    HellFiring}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf::firecracker_testing
