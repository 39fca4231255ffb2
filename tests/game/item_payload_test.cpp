// The explosives once dropped: the HUD bomb's blast, the mine's single hit, the growing bomb's
// pulses and the sweeping walls of the freeze and the destroy-all.
#include <string>

#include "enemy_test_fixture.h"
#include "items/bomb.h"
#include "items/bomb_carrier.h"
#include "items/growing_bomb.h"
#include "items/item_design.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/sweep_mover.h"
#include "level/button_game.h"

namespace tf {
namespace {

using enemy_testing::EnemyTest;
using enemy_testing::TestEnemySpec;

// Drops explosives out of their carrier templates and checks whom they hurt, how often and when
// they disappear. Each test sets the design first, since the first request for a template
// registers them from it, then places enemies of known health and steps time. Damage is read as
// the difference in hearts, which shows repeated hits as well as missing ones. The sweeping wall
// is tested in place under its root, with the time scale changed while it moves.
class ItemPayloadTest : public EnemyTest {
  protected:
    ItemPayloadTest() { MakeLevel(4); }
    // The templates of `design` as the test has set it.
    const GameObject& Template(const std::string& name) {
        // Registration happens only when the name is unknown, so changes to the design after the
        // first Drop or Template call are not registered.
        if (!world().HasTemplate(name)) RegisterItemTemplates(world(), design);
        return *world().Template(name);
    }
    // The payload of a carrier template, dropped at `at` as a successful drop leaves it.
    GameObject& Drop(const std::string& carrier, Vec3 at) {
        GameObject* root = world().Instantiate(Template(carrier), at);
        GameObject* payload = root->GetComponent<BombCarrier>()->objOn.Get();
        // The payload leaves its carrier before the root is destroyed, otherwise it would not
        // survive to be tested.
        payload->SetParent(nullptr);
        payload->SetActive(true);
        world().Destroy(root);
        return *payload;
    }
    Enemy& EnemyAt(Vec3 at, float health = 1000) {
        Enemy& e = MakeEnemy(TestEnemySpec(), nullptr, at);
        e.heart = e.heartMax = health;
        return e;
    }
    ItemDesign design;
};

TEST_F(ItemPayloadTest, TheHudBombHitsEveryEnemyInItsRadiusOnceAfterItsFuse) {
    design.bomb.damage = 400;
    Enemy& near = EnemyAt({0.3f, 0, 0});
    // One enemy stands 0.1 inside the radius and the next 0.5 outside it, so that the size of an
    // enemy's body cannot bring the outer one into the blast.
    Enemy& edge = EnemyAt({0, design.bomb.radius - 0.1f, 0});
    Enemy& far = EnemyAt({design.bomb.radius + 0.5f, 0, 0});
    GameObject& bomb = Drop(items::kHudBombTemplate, {});
    StepSeconds(design.bomb.fuseSeconds * 0.5);
    EXPECT_EQ(near.heart, 1000) << "the fuse burns first";
    // Together with the half fuse above this makes one and a half fuses, so the blast has
    // happened: 1000 - 400 = 600.
    StepSeconds(design.bomb.fuseSeconds);
    EXPECT_EQ(near.heart, 600);
    EXPECT_EQ(edge.heart, 600);
    EXPECT_EQ(far.heart, 1000);
    EXPECT_FALSE(bomb.activeSelf());
    StepSeconds(2);
    EXPECT_EQ(near.heart, 600) << "one blast";
}

TEST_F(ItemPayloadTest, TheMineHurtsTheFirstLivingEnemyOnceAndGoes) {
    design.mine.damage = 300;
    Enemy& wreck = EnemyAt({0, 0, 0}, 10);
    // Losing 20 of 10 hearts leaves a dead enemy lying on the spot where the mine is dropped.
    wreck.LossHeartEnemy(20);
    ASSERT_TRUE(wreck.IsDead());
    GameObject& mine = Drop(items::TemplateName(NameItem::item1), {});
    Step(3);
    EXPECT_TRUE(mine.activeSelf()) << "a wreck does not set it off";
    Enemy& first = EnemyAt({0.05f, 0, 0});
    Enemy& second = EnemyAt({-0.05f, 0, 0});
    Step(3);
    EXPECT_FALSE(mine.activeSelf());
    // Which of the two is hit is left open, so the sum is checked: 2000 - 300 = 1700. Hitting both
    // would give 1400.
    EXPECT_EQ(first.heart + second.heart, 1700) << "one enemy, once";
    Step(30);
    EXPECT_EQ(first.heart + second.heart, 1700);
}

// The pulse radii: 0.1, then a step wider while below the largest; at least one.
struct PulseCase {
    float disStep, radiusMax;
    std::vector<float> radii;
};

// With a step of 0.3 and a largest radius of 1.0 the pulses are 0.1, 0.4 and 0.7; the next would
// be 1.0, which is no longer below the largest. A step of 0 must end after one pulse instead of
// repeating for ever, and a largest radius under 0.1 still gives one.
class GrowingBombPulses : public ::testing::TestWithParam<PulseCase> {};

TEST_P(GrowingBombPulses, StartAtATenthAndGrowBelowTheLargest) {
    const std::vector<float> radii = GrowingBomb::PulseRadii(GetParam().disStep, GetParam().radiusMax);
    // A wrong count stops the test here, before the loop could index past the expected radii.
    ASSERT_EQ(radii.size(), GetParam().radii.size());
    for (size_t i = 0; i < radii.size(); ++i) EXPECT_NEAR(radii[i], GetParam().radii[i], 1e-5f) << i;
}

INSTANTIATE_TEST_SUITE_P(ItemPayload, GrowingBombPulses,
                         ::testing::Values(PulseCase{0.3f, 1.0f, {0.1f, 0.4f, 0.7f}},
                                           PulseCase{2.0f, 1.0f, {0.1f}}, PulseCase{0.3f, 0.05f, {0.1f}},
                                           PulseCase{0, 1.0f, {0.1f}}));

TEST_F(ItemPayloadTest, TheGrowingBombHitsTheCentreOncePerPulseAndTheRimOnce) {
    // Pulses of 0.1, 0.4 and 0.7; enemies are circles of 0.2.
    design.growingBomb = {100, 1.0f, 0.3f, 0.1f, 0.1f};
    // The centre lies in all three pulses and loses 300. The rim enemy's body reaches in to 0.45,
    // past the 0.4 pulse but inside 0.7, so it loses 100. The outer one reaches only to 0.8 and is
    // missed.
    Enemy& centre = EnemyAt({0, 0, 0});
    Enemy& rim = EnemyAt({0.65f, 0, 0});
    Enemy& outside = EnemyAt({1.0f, 0, 0});
    Drop(items::TemplateName(NameItem::item2), {});
    StepSeconds(0.9);
    EXPECT_EQ(centre.heart, 1000) << "a second of glow first";
    StepSeconds(1.5);
    EXPECT_EQ(centre.heart, 700);
    EXPECT_EQ(rim.heart, 900);
    EXPECT_EQ(outside.heart, 1000);
}

TEST_F(ItemPayloadTest, TheWallSweepsTheFieldAndHoldsStillWhileTheGameIsPaused) {
    GameObject* root = world().Instantiate(Template(items::TemplateName(NameItem::item5)));
    GameObject* wall = root->FindChild(items::kDestroyAllName);
    ASSERT_NE(wall, nullptr);
    const float start = wall->position().x;
    Step(10);
    const float moved = wall->position().x;
    // One step at normal speed moves the wall by a hundredth of speedMove. At time scale 2 the
    // same ten steps count as twenty.
    EXPECT_NEAR(moved - start, 10 * design.sweep.speedMove / 100, 1e-3f);
    world().time().SetTimeScale(0);
    Step(10);
    EXPECT_EQ(wall->position().x, moved);
    world().time().SetTimeScale(2);
    Step(10);
    EXPECT_NEAR(wall->position().x - moved, 20 * design.sweep.speedMove / 100, 1e-3f);
    world().time().SetTimeScale(1);
    // The enemy is put half a unit ahead in the wall's direction, so the wall has to travel to
    // reach it.
    Enemy& caught = EnemyAt({wall->position().x + 0.5f, 0, 0});
    Step(30);
    EXPECT_TRUE(caught.IsDead()) << "the destroy-all's wall destroys what it touches";
    Step(60 * 20);
    EXPECT_FALSE(wall->activeSelf()) << "gone once across";
}

}  // namespace
}  // namespace tf
