// The action menu's slides in and out, frame by frame.
#include <gtest/gtest.h>

#include "menu_button_test_fixture.h"

namespace tf {
namespace {

using menu_testing::MenuButtonTest;

class MenuButtonSlide : public MenuButtonTest {
  protected:
    // The slides of the fixture are vertical, between -4 hidden and -1.5 shown, so the height
    // alone tells how far the panel has come.
    float PanelY() const { return menu->menuButton->position().y; }
};

TEST_F(MenuButtonSlide, ShowingSlowsAsThePanelArrives) {
    menu->ParameterFirecracker(Minigun());
    // A fifth of the 2.5 units to go at once, then a fifth of the rest on every frame tick.
    EXPECT_FLOAT_EQ(PanelY(), -3.5f);
    EXPECT_TRUE(menu->IsMenuMoving());
    // After the first move 2.0 units are left, and a fifth of that is 0.4, so the panel goes from
    // -3.5 to -3.1.
    Step();
    EXPECT_FLOAT_EQ(PanelY(), -3.1f);
    Step(200);
    EXPECT_TRUE(menu->menuButton->position().ApproxEquals(menu->posMenuButtonAppear));
    EXPECT_FALSE(menu->IsMenuMoving());
    EXPECT_FALSE(menu->moveMenu.running());
}

TEST_F(MenuButtonSlide, HidingMovesAtAConstantSpeed) {
    menu->menuButton->SetPosition(menu->posMenuButtonAppear);
    menu->OnOffMenuButton(false);
    // The first 0.2 is covered within the call itself. Five ticks then add 5 * 0.2, which leads
    // from -1.7 to -2.7.
    EXPECT_FLOAT_EQ(PanelY(), -1.7f);
    Step(5);
    EXPECT_FLOAT_EQ(PanelY(), -2.7f);
    EXPECT_TRUE(menu->IsMenuMoving());
    // Six ticks reach -3.9. The seventh has 0.1 left and must stop at -4 instead of going on to
    // -4.1.
    Step(7);
    EXPECT_FLOAT_EQ(PanelY(), -4);
    Step();
    EXPECT_FALSE(menu->moveMenu.running()) << "the slide ends on the tick after it arrives";
}

TEST_F(MenuButtonSlide, SlidesStepPerFrameAlsoWhilePaused) {
    // With a time scale of 0 no scaled time passes, so a slide that waited for it would never end.
    world.time().SetTimeScale(0);
    menu->OnOffMenuButton(true);
    Step(200);
    EXPECT_FALSE(menu->IsMenuMoving());
}

TEST_F(MenuButtonSlide, ANewSlideReplacesTheRunningOne) {
    menu->menuButton->SetPosition(menu->posMenuButtonAppear);
    menu->OnOffMenuButton(false);
    Step(3);
    // The hide is still under way here. If both slides ran on, they would pull the panel in
    // opposite directions.
    menu->OnOffMenuButton(true);
    Step(200);
    EXPECT_FALSE(menu->IsMenuMoving()) << "the hide no longer pulls the panel away";
}

TEST_F(MenuButtonSlide, OnceTheLevelIsDecidedTheMenuOnlyHides) {
    menu->menuButton->SetPosition(menu->posMenuButtonAppear);
    GameController::isEndGame = true;
    // This refresh would normally bring the panel in. With the level decided it sends it away, and
    // 2.5 units at 0.2 a tick fit into the 20 steps.
    menu->ParameterFirecracker(Minigun());
    Step(20);
    EXPECT_FLOAT_EQ(PanelY(), -4);
}

TEST_F(MenuButtonSlide, ASlowSlideFarFromTheOriginStillArrives) {
    // At x = 5000 a float cannot move by the last hundredths of a tiny gap.
    menu->posMenuButtonAppear = {5000, 0, 0};
    menu->menuButton->SetPosition({4990, 0, 0});
    menu->speedMoveMenuButton = 1;
    menu->OnOffMenuButton(true);
    // Floats near 5000 lie about 0.0005 apart, so a share of a small gap rounds to no movement.
    // The exact comparison below needs the slide to place the panel on its goal in the end.
    Step(5000);
    EXPECT_EQ(menu->menuButton->position(), menu->posMenuButtonAppear);
    EXPECT_FALSE(menu->moveMenu.running());
}

TEST_F(MenuButtonSlide, ASpeedThatCouldNeverArriveMovesThePanelAtOnce) {
    menu->speedMoveMenuButton = 0;
    // No frame runs between the call and the check, so the jump has to happen inside
    // OnOffMenuButton(), in both directions.
    menu->OnOffMenuButton(true);
    EXPECT_EQ(menu->menuButton->position(), menu->posMenuButtonAppear);
    menu->OnOffMenuButton(false);
    EXPECT_EQ(menu->menuButton->position(), menu->posMenuButtonEnable);
}

TEST_F(MenuButtonSlide, APanelDestroyedMidSlideEndsTheSlide) {
    menu->OnOffMenuButton(true);
    world.Destroy(menu->menuButton.Get());
    Step(3);
    EXPECT_FALSE(menu->moveMenu.running());
    // A caller that waits for the menu to settle therefore cannot use running() in its place: the
    // slide has ended, yet the menu still counts as moving.
    EXPECT_TRUE(menu->IsMenuMoving()) << "without a panel no menu button counts as settled";
    // A refresh without a panel has to get through without touching it.
    menu->ParameterFirecracker(Minigun());
}

TEST_F(MenuButtonSlide, TheFirstMenuIsTheInstanceAndReportsUnusableSceneValues) {
    EXPECT_EQ(MenuButtonParameter::instance.Get(), menu);
    EXPECT_EQ(logText(), "");
    GameObject* obj = world.CreateObject("SecondMenu");
    // The object stays inactive while its values are spoiled, so that they are in place when the
    // menu is activated and reports them.
    obj->SetActive(false);
    auto* second = obj->AddComponent<MenuButtonParameter>();
    second->speedMoveMenuButton = -1;
    second->lis_SpriteLevel.resize(3);
    obj->SetActive(true);
    EXPECT_EQ(MenuButtonParameter::instance.Get(), menu);
    EXPECT_NE(logText().find("lis_SpriteLevel holds 3 entries, not 5"), std::string::npos) << logText();
    EXPECT_NE(logText().find("speedMoveMenuButton -1 is not a positive number"), std::string::npos);
    FirecrackerMenuFigures f = Minigun();
    // Level 4 is valid for the menu but lies beyond the three pictures left in the list.
    f.level = 4;
    second->ParameterFirecracker(f);  // no badge for level 4, and no crash
}

}  // namespace
}  // namespace tf
