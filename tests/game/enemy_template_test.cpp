// Enemy templates from plain data: what a copy carries, and figures that are refused.
#include <string>
#include <vector>

#include "enemy_test_fixture.h"

namespace tf::enemy_testing {
namespace {

// Checks the two ends of an enemy template's life: a good layout is registered and instantiated
// through MakeEnemy, and a bad one is listed by EnemySpecProblems and turned away by
// RegisterEnemyTemplate. The base fixture builds the engine on the first world() call and captures
// the log from its constructor on, which the refusal test reads back.
class EnemyTemplate : public EnemyTest {};

TEST_F(EnemyTemplate, CopyIsALivingEnemyWithItsBarShadowAndEffects) {
    MakeLevel();
    EnemySpec layout = TestEnemySpec();
    // Two, so the size check below shows that the number of straight-hit effects follows the
    // layout.
    layout.straightEffects = 2;
    Enemy& e = MakeEnemy(layout);
    GameObject& obj = *e.gameObject();
    EXPECT_EQ(obj.layer(), kEnemyLayer);
    EXPECT_EQ(obj.tag(), "Enemy");
    EXPECT_EQ(world().layers().NameToLayer("Enemy"), kEnemyLayer);
    EXPECT_NE(obj.GetComponent<CircleCollider2D>(), nullptr);
    // Handles point at the copy's own children, not at the template's.
    ASSERT_NE(e.heartObject->parent(), nullptr);
    EXPECT_EQ(e.heartObject->parent()->name(), "HealthBar");
    // Compared by address: a handle still pointing into the template would lead up to the
    // template's root instead of this copy.
    EXPECT_EQ(e.heartObject->parent()->parent(), &obj);
    EXPECT_FALSE(e.heartObject->activeSelf());
    EXPECT_EQ(e.objectShadow->parent(), &obj);
    ASSERT_EQ(e.efxHitStraight.size(), 2u);
    for (const Handle<GameObject>* efx : {&e.efxHitStraight[0], &e.efxHitStraight[1], &e.efxHitRocket,
                                          &e.efxHitSlow, &e.efxHitBurnFire, &e.efxWhenDie}) {
        EXPECT_EQ((*efx)->parent(), &obj);
        EXPECT_FALSE((*efx)->activeSelf());
    }
    EXPECT_EQ(e.getMoney, 25);
    EXPECT_EQ(e.timeBurn, 3);
}

TEST_F(EnemyTemplate, BadFiguresAreRefusedNamingFieldAndValue) {
    EnemySpec layout = TestEnemySpec("Broken");
    layout.speedMove = -2;
    layout.heart = 0;
    layout.getMoney = -5;
    // NaN makes every ordered comparison false, so a plain "less than 0" test would let it
    // through.
    layout.timeBurn = NAN;
    layout.straightEffects = 0;
    const std::vector<std::string> expected = {
        "speedMove -2 is not a positive speed",     "heart 0 is not a health of 1 or more",
        "getMoney -5 is not a reward of 0 or more", "timeBurn nan is not a time of 0 s or more",
        "straightEffects 0 is not 1 or more",
    };
    // Vectors compare element by element, so this fixes the order and wording too, and shows that
    // checking goes on after the first bad figure.
    EXPECT_EQ(EnemySpecProblems(layout), expected);
    EXPECT_FALSE(RegisterEnemyTemplate(world(), layout));
    EXPECT_FALSE(world().HasTemplate("Broken"));
    EXPECT_NE(logText().find("enemy template \"Broken\": speedMove -2 is not a positive speed"),
              std::string::npos);
    EXPECT_TRUE(EnemySpecProblems(TestEnemySpec()).empty());
}

}  // namespace
}  // namespace tf::enemy_testing
