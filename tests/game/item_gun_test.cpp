// The gun items once placed: the beam gun's loading and its beam, the blade tower's round through
// the enemies, and the hellfire cannon's purchase, shells and recharge.
#include <string>
#include <vector>

#include "enemies/enemy_move_controller.h"
#include "enemy_test_fixture.h"
#include "firecrackers/placement_carrier.h"
#include "items/beam_gun.h"
#include "items/blade_pedestal.h"
#include "items/gun_carrier.h"
#include "items/hellfire_cannon.h"
#include "items/item_design.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/strike_shell.h"
#include "platform/core/trace.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

using enemy_testing::EnemyTest;
using enemy_testing::TestEnemySpec;

// Takes gun items out of their carrier templates, stands them in a small level and drives them by
// taps and stepped time. A test first adjusts the design, then places the gun, which registers the
// templates from that design, and only then adds enemies and taps. Results are read from the gun's
// flags, the enemies' hearts and the gunShot trace events gathered by the fixture. The cannon
// tests reuse this set-up but place their item from another kind of carrier and set the level's
// money first.
class ItemGunTest : public EnemyTest {
  protected:
    ItemGunTest() {
        MakeLevel(4);
        GameObject* holder = world().CreateObject("EnemyMoveController");
        // The holder stays inactive while the controller's fields are filled, so automatic turns
        // are off and the enemy parent is set before it becomes active.
        holder->SetActive(false);
        auto* waves = holder->AddComponent<EnemyMoveController>();
        waves->isTurnAutomatic = false;
        waves->enemyObjects = world().CreateObject("EnemyObjects", holder);
        holder->SetActive(true);
        // The first-use lessons are over: they pause through the HUD, which this test has not.
        WriteSetting(keys::Item7First(), 3);
        WriteSetting(keys::Item8First(), 3);
        WriteSetting(keys::FirstItem6(), 1);
    }
    // The gun of a carrier template, standing at `at` as a successful drop leaves it.
    GameObject& Place(NameItem kind, Vec3 at) {
        // Templates are registered once, at the first placement. A test must therefore change the
        // design before it calls Place; a later change is not registered again.
        if (!world().HasTemplate(items::TemplateName(kind))) RegisterItemTemplates(world(), design);
        GameObject* root = world().Instantiate(*world().Template(items::TemplateName(kind)));
        GameObject* gun = root->GetComponent<GunCarrier>()->obj_Item78.Get();
        // The gun is detached so that it outlives the carrier root, which is destroyed below.
        gun->SetParent(nullptr);
        gun->SetPosition(at);
        gun->SetActive(true);
        world().Destroy(root);
        return *gun;
    }
    // An enemy on its road (as far as the guns can tell: it stands still) at `at`.
    Enemy& EnemyAt(Vec3 at, float health) {
        Enemy& e = MakeEnemy(TestEnemySpec(), EnemyMoveController::instance->GetObjParentEnemy(), at);
        e.heart = e.heartMax = health;
        // The flag is set by hand because nothing drives these enemies along a road, and the blade
        // tower launches only when it is set.
        e.isMoving = true;
        return e;
    }
    // Declared before the subscription whose callback fills it: members are destroyed in reverse
    // order, so the callback never outlives the list. The item is kept as JSON text, quotes
    // included, and a kill count that is no number is kept as -1.
    std::vector<std::pair<std::string, double>> shots;
    trace::Subscription listening = trace::Listen([this](const trace::Event& e) {
        if (e.name == "gunShot")
            shots.emplace_back(e.Find("item")->ToJson(), e.Find("kills")->number().value_or(-1));
    });
    ItemDesign design;
};

TEST_F(ItemGunTest, TheBeamGunLoadsAPictureASecondThenFiresOnATap) {
    design.beamGun.loadingPictures = 3;
    GameObject& gun = Place(NameItem::item7, {0, -1, 0});
    auto& beam = *gun.GetComponent<BeamGun>();
    // The checks straddle the four-second mark: 3.9 seconds is just short of it, and the 0.3 added
    // later makes 4.2.
    StepSeconds(3.9);
    EXPECT_FALSE(beam.isCheckLoadFinish) << "three pictures: loaded after four seconds";
    beam.OnPointerDown();
    EXPECT_FALSE(beam.isFire) << "a tap before it is loaded does nothing";
    StepSeconds(0.3);
    ASSERT_TRUE(beam.isCheckLoadFinish);
    // Both enemies have 5000 hearts, far below the beam's damage, so survival of the second shows
    // that the beam missed it.
    Enemy& inLine = EnemyAt({0, 1.5f, 0}, 5000);  // straight along the gun's aim
    Enemy& aside = EnemyAt({2.5f, -1, 0}, 5000);
    Step();
    beam.OnPointerDown();
    StepSeconds(0.6);
    EXPECT_TRUE(inLine.IsDead()) << "the beam's 180000";
    EXPECT_FALSE(aside.IsDead());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (std::pair<std::string, double>{"\"item7\"", 1}));
    // These 4.7 seconds leave room for the half-second pause and another four-second load.
    StepSeconds(0.5 + 3 + 1.2);
    EXPECT_TRUE(beam.isCheckLoadFinish) << "half a second after the beam it loads again";
}

TEST_F(ItemGunTest, TheBladeTowerWaitsThenCutsEveryMovingEnemyAndComesHome) {
    design.pedestal.timeWaitForGun = 1;
    design.pedestal.bladeDamage = 300;
    GameObject& gun = Place(NameItem::item8, {0, 0, 0});
    auto& pedestal = *gun.GetComponent<BladePedestal>();
    StepSeconds(1.2);
    ASSERT_TRUE(pedestal.isReady);
    pedestal.OnPointerDown();
    EXPECT_TRUE(pedestal.isFinishGun) << "no enemy: the blade stays home";
    Enemy& waiting = EnemyAt({-1, 1, 0}, 1000);
    // This is the first enemy created, so it is the oldest one and its flag alone holds back the
    // launch.
    waiting.isMoving = false;
    pedestal.OnPointerDown();
    EXPECT_TRUE(pedestal.isFinishGun) << "the oldest enemy has not set off: no launch";
    waiting.isMoving = true;
    Enemy& weak = EnemyAt({1.5f, 0.5f, 0}, 200);
    Enemy& strong = EnemyAt({-0.5f, -1.5f, 0}, 1000);
    pedestal.OnPointerDown();
    EXPECT_FALSE(pedestal.isFinishGun);
    StepSeconds(8);
    EXPECT_TRUE(pedestal.isFinishGun) << "the blade came home";
    // One cut takes 300 from 1000. A second cut in the same round would leave 400. The weak
    // enemy's 200 do not survive one cut, which makes the single kill reported below.
    EXPECT_EQ(waiting.heart, 700);
    EXPECT_TRUE(weak.IsDead());
    EXPECT_EQ(strong.heart, 700) << "each enemy is cut once a round";
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], (std::pair<std::string, double>{"\"item8\"", 1}));
}

// The cannon's purchase never takes the level's money below 0.
struct PurchaseCase {
    int price, money, paid;
};

// The expected payment is the smaller of price and money, but not below 0: a price of 150 takes
// 150 from 400 and 100 from 100, while a balance of -20 or a price of -5 gives 0.
class CannonPurchaseTable : public ::testing::TestWithParam<PurchaseCase> {};

TEST_P(CannonPurchaseTable, TakesAtMostTheMoneyThereIs) {
    EXPECT_EQ(CannonPurchase(GetParam().price, GetParam().money), GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(ItemGun, CannonPurchaseTable,
                         ::testing::Values(PurchaseCase{0, 100, 0}, PurchaseCase{150, 400, 150},
                                           PurchaseCase{150, 100, 100}, PurchaseCase{150, 0, 0},
                                           PurchaseCase{150, -20, 0}, PurchaseCase{-5, 100, 0}));

class ItemCannonTest : public ItemGunTest {
  protected:
    HellfireCannon& PlaceCannon(int money) {
        // The money is set before the cannon is activated, because the price is taken from it
        // within the cannon's first frames.
        GameController::instance->money = money;
        if (!world().HasTemplate(items::TemplateName(NameItem::item6)))
            RegisterItemTemplates(world(), design);
        GameObject* root = world().Instantiate(*world().Template(items::TemplateName(NameItem::item6)));
        GameObject* cannon = root->GetComponent<PlacementCarrier>()->firecrackerObject.Get();
        cannon->SetParent(nullptr);
        cannon->SetActive(true);
        world().Destroy(root);
        return *cannon->GetComponent<HellfireCannon>();
    }
};

TEST_F(ItemCannonTest, APriceAboveTheMoneyLeavesItAtZeroNotBelow) {
    // The price of 500 meets a balance of 120, so 120 is taken and 0 remains, not -380.
    design.cannon.moneyUp[0] = 500;
    PlaceCannon(120);
    Step(2);
    EXPECT_EQ(GameController::instance->GetMoney(), 0);
}

TEST_F(ItemCannonTest, ItFiresOnlyWhenChargedAndAimedAndItsShellsTakeTurns) {
    HellfireCannon& cannon = PlaceCannon(0);
    Step(2);
    cannon.WhenClickFireItem6();
    // The flag reads the other way round from its name: it is true while a shot is available and
    // false from the shot until the recharge ends.
    EXPECT_TRUE(cannon.isFired6) << "no target in its sights: nothing fired";
    // A million hearts let the target outlive the hit, so the damage can be read from what is
    // left.
    Enemy& target = EnemyAt({0, 1.2f, 0}, 1e6f);
    StepSeconds(1.5);
    ASSERT_TRUE(cannon.isFire);
    // The shell is remembered before the shot so that its return under the cannon can be checked
    // after the recharge.
    const GameObject* first = cannon.cannonShells[0].Get();
    cannon.WhenClickFireItem6();
    EXPECT_FALSE(cannon.isFired6);
    EXPECT_EQ(cannon.persend, 0);
    EXPECT_EQ(cannon.hellfireText, "Click->Fire") << "this frame's figures are still the charged ones";
    StepSeconds(1);
    // The added 1 lets a hit of exactly kShellDamage pass the strict comparison.
    EXPECT_LT(target.heart, 1e6f - HellfireCannon::kShellDamage + 1);
    EXPECT_EQ(cannon.hellfireText, "Loading");
    cannon.WhenClickFireItem6();
    EXPECT_LT(cannon.persend, 100) << "pressing while it recharges fires nothing";
    // The recharge is reckoned as 101 hundredths of timeFired. One second of it has already been
    // stepped above, and 0.2 is margin.
    StepSeconds(101 * cannon.timeFired / 100 - 1 + 0.2);
    EXPECT_TRUE(cannon.isFired6);
    EXPECT_EQ(cannon.shellIndex, 1) << "the next shot takes the other shell";
    EXPECT_EQ(first->parent(), cannon.gameObject()) << "the shell is back under the cannon";
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].first, "\"item6\"");
}

}  // namespace
}  // namespace tf
