// What the action menu writes and how it colours it for the selected firecracker.
#include <gtest/gtest.h>

#include <string>

#include "level/game_data.h"
#include "menu_button_test_fixture.h"
#include "progress/save_item.h"

namespace tf {
namespace {

using menu_testing::kChoose;
using menu_testing::kDamageWhite;
using menu_testing::kHellfireRed;
using menu_testing::kNormal;
using menu_testing::MenuButtonTest;

constexpr Color kUntouched = Color::Hex(0x0000ff);  // a colour the menu never uses

class MenuButtonLabels : public MenuButtonTest {};

TEST_F(MenuButtonLabels, TheMenuStatesTheFirecrackersFigures) {
    FirecrackerMenuFigures f = Minigun();
    f.pHellFire = 40;
    // The extra decimal shows the rounding: 19.324 is written as 19.32.
    f.damage = 19.324f;
    f.damageUp = 28.98f;
    menu->ParameterFirecracker(f);
    EXPECT_EQ(Text(menu->textName), "MINIGUN");
    EXPECT_EQ(Text(menu->textPriceSell), "Sell 60");
    EXPECT_EQ(Text(menu->textUpgrade), "Up Level 90");
    EXPECT_EQ(Text(menu->textHellFire), "Hell Fire 40%");
    EXPECT_EQ(Text(menu->textDamageNumber), "19.32");
    EXPECT_EQ(Text(menu->textDamageUpNumber), "28.98");
    // The intervals come from the fixture's list for normal guns, indexed by level. Level 1 reads
    // entry 1, 0.9, and the figure after the upgrade reads entry 2, 0.8.
    EXPECT_EQ(Text(menu->textSpeedFireNumber), "0.9s");
    EXPECT_EQ(Text(menu->textSpeedFireNumberUp), "0.8s");
    EXPECT_EQ(Text(menu->textMultiplierDamageHellfire), "Damage * 2");
    EXPECT_EQ(Text(menu->textTargetNearest), "Nearest Target");
    EXPECT_EQ(Text(menu->textTargetStrongest), "Strongest Target");
    EXPECT_EQ(Text(menu->textTargetWeak), "Weakest Target");
}

TEST_F(MenuButtonLabels, DamageShowsAtMostTwoDecimalsWithHalvesToEven) {
    struct Case {
        float damage;
        const char* shown;
    };
    // A float holds 0.125 and 0.375 exactly, so both are true ties at the second decimal: 0.125
    // goes down to the even 2 and 0.375 up to the even 8. The other values show that trailing
    // zeros are dropped and that a large number is not written with an exponent.
    const Case cases[] = {{12, "12"}, {0.125f, "0.12"}, {0.375f, "0.38"}, {1.5f, "1.5"}, {128000, "128000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        FirecrackerMenuFigures f = Minigun();
        f.damage = c.damage;
        f.damageUp = c.damage;
        menu->ParameterFirecracker(f);
        EXPECT_EQ(Text(menu->textDamageNumber), c.shown);
    }
}

TEST_F(MenuButtonLabels, AtTheTopLevelTheUpgradeReadsLevelMaxAndTheIntervalRepeats) {
    struct Case {
        const char* name;
        const char* interval;
    };
    // MINIGUN and ROCKET read the last entry of their own lists, 0.5 and 1.6. LASER and SLOW show
    // 0.05, which is in neither list of the fixture, so their interval does not come from there.
    const Case cases[] = {{"MINIGUN", "0.5s"}, {"ROCKET", "1.6s"}, {"LASER", "0.05s"}, {"SLOW", "0.05s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FirecrackerMenuFigures f = Minigun();
        f.nFirecracker = c.name;
        f.level = 4;
        f.mUpgrade = 0;
        // Plenty of money rules out a shortage as the cause of the dull label; the top level alone
        // must keep it in the normal colour.
        controller->money = 10000;
        menu->ParameterFirecracker(f);
        EXPECT_EQ(Text(menu->textUpgrade), "Level Max");
        EXPECT_EQ(ColorOf(menu->textUpgrade), kNormal);
        EXPECT_EQ(Text(menu->textSpeedFireNumber), c.interval);
        EXPECT_EQ(Text(menu->textSpeedFireNumberUp), c.interval);
    }
}

// Level 9 is treated as level 4, for the label, the interval and the badge alike. Without the
// limit it would index past the five entries of the lists.
TEST_F(MenuButtonLabels, ALevelOutOfRangeIsShownAsTheNearestLevel) {
    FirecrackerMenuFigures f = Minigun();
    f.level = 9;
    menu->ParameterFirecracker(f);
    EXPECT_EQ(Text(menu->textUpgrade), "Level Max");
    EXPECT_EQ(Text(menu->textSpeedFireNumber), "0.5s");
    EXPECT_EQ(menu->obj_Level->GetComponent<SpriteRenderer>()->picture, menu->lis_SpriteLevel[4]);
}

TEST_F(MenuButtonLabels, UpgradeLabelsAreBrightOnlyWhenTheUpgradeCanBeBought) {
    struct Case {
        // One state of the menu with the colours it must produce. kUntouched as an expected colour
        // means that the refresh must not write to that label at all.
        const char* name;
        int money;
        bool isUpgrade;
        bool isHellFire;
        Color upgrade;   // the upgrade label and both "after" figures
        Color damage;    // the current damage figure
        Color interval;  // the current interval figure
    };
    // The upgrade costs 90, so 90 coins are just enough and 89 are not. With 500 coins a running
    // upgrade or a burning hellfire still keeps the label dull, so money alone does not decide.
    const Case cases[] = {
        {"affordable", 90, false, false, kChoose, kDamageWhite, kDamageWhite},
        {"one coin short", 89, false, false, kNormal, kDamageWhite, kDamageWhite},
        {"upgrading", 500, true, false, kNormal, kNormal, kNormal},
        // Short of money while upgrading: the current figures keep their colour.
        {"upgrading, short", 10, true, false, kNormal, kUntouched, kUntouched},
        {"hellfire burning", 500, false, true, kNormal, kHellfireRed, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The menu is shared by all cases and labels keep their colour between refreshes. Painting
        // them first shows whether this refresh wrote to a label or merely left an earlier colour
        // there.
        for (auto* label : {&menu->textUpgrade, &menu->textDamageUpNumber, &menu->textSpeedFireNumberUp,
                            &menu->textDamageNumber, &menu->textSpeedFireNumber})
            (*label)->color = kUntouched;
        controller->money = c.money;
        FirecrackerMenuFigures f = Minigun();
        f.isUpgrade = c.isUpgrade;
        f.isHellFire = c.isHellFire;
        menu->ParameterFirecracker(f);
        EXPECT_EQ(ColorOf(menu->textUpgrade), c.upgrade);
        EXPECT_EQ(ColorOf(menu->textDamageUpNumber), c.upgrade);
        EXPECT_EQ(ColorOf(menu->textSpeedFireNumberUp), c.upgrade);
        EXPECT_EQ(ColorOf(menu->textDamageNumber), c.damage);
        EXPECT_EQ(ColorOf(menu->textSpeedFireNumber), c.interval);
    }
}

TEST_F(MenuButtonLabels, WithoutALevelControllerNoUpgradeLooksAffordable) {
    // The controller pointer of the fixture is not valid after this, so the test must not use it
    // again.
    controller->gameObject()->world()->Destroy(controller->gameObject());
    Step();
    menu->ParameterFirecracker(Minigun());
    EXPECT_EQ(ColorOf(menu->textUpgrade), kNormal);
}

TEST_F(MenuButtonLabels, ABurningHellfireRedsTheDamageAndShrinksItsBar) {
    struct Case {
        float hellfirePercent;
        float barX;
    };
    // The bar starts at the fixture's width of 3 and shrinks with the share of the hold time that
    // has passed: 0.5 of 10 leaves 3 * 0.95 = 2.85, and 5 leaves 1.5. At 12 the time is exceeded
    // and the width stays at 0 instead of turning negative.
    const Case cases[] = {{0, 3}, {0.5f, 2.85f}, {5, 1.5f}, {10, 0}, {12, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hellfirePercent);
        FirecrackerMenuFigures f = Minigun();
        f.isHellFire = true;
        // The charge is full, so the hellfire button would light if the burning did not forbid it.
        f.pHellFire = 100;
        f.hellfirePercent = c.hellfirePercent;
        menu->ParameterFirecracker(f);
        EXPECT_TRUE(menu->obj_ScaleHellfire->activeSelf());
        EXPECT_FLOAT_EQ(menu->obj_ScaleHellfire->localScale().x, c.barX);
        EXPECT_EQ(Text(menu->textMultiplierDamageHellfire), "Damage * 2");
        EXPECT_EQ(ColorOf(menu->textMultiplierDamageHellfire), kHellfireRed);
        EXPECT_EQ(ColorOf(menu->textDamageNumber), kHellfireRed);
        // A burning hellfire cannot be fired again.
        EXPECT_FALSE(menu->obj_picHellfireItem6->activeSelf());
        EXPECT_EQ(ColorOf(menu->textHellFire), kNormal);
    }
    // The same menu now gets figures without a hellfire. The bar and the red colours have to be
    // taken back by the refresh itself.
    menu->ParameterFirecracker(Minigun());
    EXPECT_FALSE(menu->obj_ScaleHellfire->activeSelf());
    EXPECT_EQ(ColorOf(menu->textMultiplierDamageHellfire), kNormal);
    EXPECT_EQ(ColorOf(menu->textDamageNumber), kDamageWhite);
}

TEST_F(MenuButtonLabels, TheBarFollowsALongerHellfire) {
    FirecrackerMenuFigures f = Minigun();
    f.isHellFire = true;
    // The width depends on the hold time given in the figures: 15 of 20 leaves a quarter, 3 * 0.25
    // = 0.75. A fixed hold time of 10 would already show 0.
    f.timeHoldHellfire = 20;
    f.hellfirePercent = 15;
    menu->ParameterFirecracker(f);
    EXPECT_FLOAT_EQ(menu->obj_ScaleHellfire->localScale().x, 0.75f);
}

TEST_F(MenuButtonLabels, TheDamageLabelBouncesOncePerHellfire) {
    GameObject* label = menu->textDamage->gameObject();
    FirecrackerMenuFigures f = Minigun();
    f.isHellFire = true;
    // Refreshes the menu and tells whether the label grew. Three steps are enough to catch it
    // above its normal scale, and the further 60 bring it back to exactly 1, so that the next call
    // cannot mistake the rest of an old bounce for a new one.
    const auto bouncesAfterRefresh = [&] {
        menu->ParameterFirecracker(f);
        Step(3);
        const bool grew = label->localScale().x > 1;
        Step(60);
        EXPECT_EQ(label->localScale().x, 1) << "the bounce ends at rest";
        return grew;
    };
    EXPECT_TRUE(bouncesAfterRefresh());
    EXPECT_FALSE(bouncesAfterRefresh()) << "a refresh during the same hellfire";
    // A refresh without a hellfire arms the bounce again. Without it the last call would count as
    // the same hellfire and the label would stay at rest.
    f.isHellFire = false;
    EXPECT_FALSE(bouncesAfterRefresh());
    f.isHellFire = true;
    EXPECT_TRUE(bouncesAfterRefresh()) << "the next hellfire";
}

// With a factor of 1 the hellfire changes no damage, so the menu treats it as not worth showing:
// no text, no red, no bar and no bounce, although isHellFire is set.
TEST_F(MenuButtonLabels, AFactorOfOneShowsNoFactorAndNeverRedsTheDamage) {
    FirecrackerMenuFigures f = Minigun();
    f.multiplierDamageHellfire = 1;
    f.isHellFire = true;
    menu->ParameterFirecracker(f);
    EXPECT_EQ(Text(menu->textMultiplierDamageHellfire), "");
    EXPECT_NE(ColorOf(menu->textDamageNumber), kHellfireRed);
    EXPECT_FALSE(menu->obj_ScaleHellfire->activeSelf());
    // Three steps are the moment at which the bounce test finds the label enlarged.
    Step(3);
    EXPECT_EQ(menu->textDamage->gameObject()->localScale().x, 1);
}

TEST_F(MenuButtonLabels, TheHellfireButtonLightsWhenFullyCharged) {
    // 99 is the last charge that must leave the button dark; the button and its label switch
    // together at 100.
    for (int charge : {0, 99, 100}) {
        SCOPED_TRACE(charge);
        FirecrackerMenuFigures f = Minigun();
        f.pHellFire = charge;
        menu->ParameterFirecracker(f);
        const bool ready = charge == 100;
        EXPECT_EQ(menu->obj_picHellfireItem6->activeSelf(), ready);
        EXPECT_EQ(ColorOf(menu->textHellFire), ready ? kChoose : kNormal);
    }
}

TEST_F(MenuButtonLabels, OnlyTheCurrentTargetModeIsHighlighted) {
    struct Case {
        const char* mode;
        // A pointer to member lets the table name a label without a menu at hand, and lets the
        // loop below ask by comparison whether a label is the one expected to be lit.
        Handle<TextRenderer> MenuButtonParameter::*lit;  // nullptr: none
    };
    const Case cases[] = {{"TargetNearest", &MenuButtonParameter::textTargetNearest},
                          {"TargetStrong", &MenuButtonParameter::textTargetStrongest},
                          {"TargetWeak", &MenuButtonParameter::textTargetWeak},
                          {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        FirecrackerMenuFigures f = Minigun();
        f.nTarget = c.mode;
        menu->ParameterFirecracker(f);
        // All three labels are checked in each case, so a highlight left over from the previous
        // mode is noticed. The empty mode at the end must clear the last one.
        for (auto label : {&MenuButtonParameter::textTargetNearest, &MenuButtonParameter::textTargetStrongest,
                           &MenuButtonParameter::textTargetWeak})
            EXPECT_EQ(ColorOf(menu->*label), label == c.lit ? kChoose : kNormal);
    }
}

TEST_F(MenuButtonLabels, BadgesShowTheUpgradeLevelAndTheBoardKindsPermanentLevel) {
    GameData::indexChooseFC = 3;
    // Each call raises the permanent level of kind 3 by one, so two calls lead to entry 2 of
    // lis_SpriteLevelFC. The upgrade level is 1 and reads the other list, so swapped levels or
    // lists would fail.
    GameData::AddLevelFC(3);
    GameData::AddLevelFC(3);
    FirecrackerMenuFigures f = Minigun();
    f.level = 1;
    menu->ParameterFirecracker(f);
    EXPECT_EQ(menu->obj_Level->GetComponent<SpriteRenderer>()->picture, menu->lis_SpriteLevel[1]);
    EXPECT_EQ(menu->sr_LevelFC->picture, menu->lis_SpriteLevelFC[2]);
}

TEST_F(MenuButtonLabels, UpgradeMarkersShowWhileTheBoardKindCanBeUpgradedWithGcoin) {
    struct Case {
        const char* name;
        int gcoin;
        int permanentLevels;
        bool shown;
    };
    // The laser's permanent upgrades cost 4000, 6000, 9000, 12000 from levels 0..3.
    const Case cases[] = {
        {"enough", 4000, 0, true},
        {"one short", 3999, 0, false},
        {"enough at level 3", 12000, 3, true},
        {"level 4", 1000000, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Permanent levels and coins are stored, so without this the levels added by one case
        // would raise the price in the next.
        store().DeleteAll();
        GameData::indexChooseFC = 3;
        for (int i = 0; i < c.permanentLevels; ++i) GameData::AddLevelFC(3);
        // AddCoin() takes a change, not a balance. Adding the difference gives exactly c.gcoin,
        // whatever the balance was before.
        SaveItem::AddCoin(c.gcoin - SaveItem::GetCoin());
        menu->ParameterFirecracker(Minigun());
        EXPECT_EQ(menu->objNoteUpdate->activeSelf(), c.shown);
        EXPECT_EQ(menu->objNoteUpdateOnBoardUp->activeSelf(), c.shown);
    }
}

}  // namespace
}  // namespace tf
