// The air strike once its marker is dropped: where the plane enters, its salvo over the target,
// the blasts of its shells and what the trace hears of it.
#include <string>
#include <vector>

#include "enemy_test_fixture.h"
#include "items/air_strike_carrier.h"
#include "items/item_design.h"
#include "items/item_names.h"
#include "items/item_templates.h"
#include "items/strike_plane.h"
#include "items/strike_shell.h"
#include "platform/core/random.h"
#include "platform/core/trace.h"

namespace tf {
namespace {

using enemy_testing::EnemyTest;
using enemy_testing::TestEnemySpec;

// The plane enters on the far side of the target; a target on an axis counts as on its negative
// side. Each coordinate of the entry is edge * h + along * r, with r the random place along the edge.
struct EntryCase {
    Vec3 target;
    float edgeX, alongX, edgeY, alongY;
};

class StrikeEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(StrikeEntry, IsOnTheEdgeOppositeTheTarget) {
    constexpr float h = 5.12f;
    Random a(7), b(7);
    const float r = a.Range(0.0f, h);
    const EntryCase& c = GetParam();
    const Vec3 at = AirStrikeCarrier::PosFlightAppear(c.target, h, b);
    EXPECT_NEAR(at.x, c.edgeX * h + c.alongX * r, 1e-4f);
    EXPECT_NEAR(at.y, c.edgeY * h + c.alongY * r, 1e-4f);
    EXPECT_EQ(at.z, 0);
}

INSTANTIATE_TEST_SUITE_P(ItemStrike, StrikeEntry,
                         ::testing::Values(EntryCase{{2, 1, 0}, -1, 0, 0, -1},  // x > y > 0: (-h, -r)
                                           EntryCase{{1, 2, 0}, 0, -1, -1, 0},  // y >= x > 0: (-r, -h)
                                           EntryCase{{2, -1, 0}, -1, 0, 0, 1},  // x > 0 >= y: (-h, r)
                                           EntryCase{{2, 0, 0}, -1, 0, 0, 1},   // on the x axis
                                           EntryCase{{-1, 2, 0}, 0, 1, -1, 0},  // y > 0 >= x: (r, -h)
                                           EntryCase{{0, 2, 0}, 0, 1, -1, 0},   // on the y axis
                                           EntryCase{{-1, -2, 0}, 1, 0, 0, 1},  // 0 >= x > y: (h, r)
                                           EntryCase{{-2, -1, 0}, 0, 1, 1, 0},  // 0 >= y >= x: (r, h)
                                           EntryCase{{0, 0, 0}, 0, 1, 1, 0}));  // the centre

class ItemStrikeTest : public EnemyTest {
  protected:
    ItemStrikeTest() { MakeLevel(4); }

    // The HUD's strike, dropped on `target` as its carrier drops it.
    StrikePlane& Launch(Vec3 target, const char* templateName = items::kHudAirStrikeTemplate) {
        if (!world().HasTemplate(templateName)) RegisterItemTemplates(world(), design);
        GameObject* root = world().Instantiate(*world().Template(templateName), target);
        auto* carrier = root->GetComponent<AirStrikeCarrier>();
        GameObject* plane = carrier->fireCreackObject.Get();
        plane->SetPosition(
            AirStrikeCarrier::PosFlightAppear(target, carrier->mapBackgroundHeigh, world().random()));
        plane->SetRotation(AirStrikeCarrier::HeadingTowards(plane->position(), target));
        auto* fly = plane->GetComponent<StrikePlane>();
        fly->posWhenClickUp = target;
        plane->SetActive(true);
        return *fly;
    }
    Enemy& EnemyAt(Vec3 at, float health) {
        Enemy& e = MakeEnemy(TestEnemySpec(), nullptr, at);
        e.heart = e.heartMax = health;
        return e;
    }
    ItemDesign design;
};

TEST_F(ItemStrikeTest, TheSalvoFallsAroundTheTargetAndTheStrikeReportsItsKills) {
    design.airStrike.damageShellFlight = 100;
    design.airStrike.shells = 6;
    std::vector<std::pair<double, double>> strikes;
    trace::Subscription listening = trace::Listen([&](const trace::Event& e) {
        if (e.name == "strike")
            strikes.emplace_back(e.Find("kills")->number().value_or(-1), e.Find("x")->number().value_or(0));
    });
    const Vec3 target{1.5f, 1, 0};
    // Weak ones at the target fall to the first blasts; one far away is never touched.
    std::vector<Enemy*> weak;
    for (float dx : {-0.1f, 0.0f, 0.1f}) weak.push_back(&EnemyAt(target + Vec3{dx, 0.1f, 0}, 50));
    Enemy& far = EnemyAt({-3, -2, 0}, 50);
    StrikePlane& plane = Launch(target);
    StepSeconds(10);
    EXPECT_EQ(plane.countShellsDropped, 6) << "every shell is dropped while the plane is over the target";
    for (Enemy* e : weak) EXPECT_TRUE(e->IsDead());
    EXPECT_FALSE(far.IsDead());
    ASSERT_EQ(strikes.size(), 1u) << "one report once every shell has gone off";
    EXPECT_EQ(strikes[0].first, 3);
    EXPECT_NEAR(strikes[0].second, target.x, 1e-4);
}

TEST_F(ItemStrikeTest, ThePlaneGoesFiveSecondsAfterItsLastShell) {
    StrikePlane& plane = Launch({-1, 0.5f, 0});
    GameObject& body = *plane.gameObject();
    for (int i = 0; i < 60 * 10 && !plane.isUpdate; ++i) Step();
    ASSERT_TRUE(plane.isUpdate);
    StepSeconds(4.8);
    EXPECT_TRUE(body.activeSelf());
    StepSeconds(0.4);
    EXPECT_FALSE(body.activeSelf());
}

TEST_F(ItemStrikeTest, AShellFliesToItsAimPointEvenWhenItLiesBeyondTheMap) {
    if (!world().HasTemplate(items::kHudAirStrikeTemplate)) RegisterItemTemplates(world(), design);
    GameObject* root = world().Instantiate(*world().Template(items::kHudAirStrikeTemplate));
    auto* plane = root->GetComponent<AirStrikeCarrier>()->fireCreackObject->GetComponent<StrikePlane>();
    GameObject& shell = *plane->shellObjects[0];
    auto* flight = shell.GetComponent<StrikeShell>();
    flight->posTarget = {7, -6, 0};
    flight->speedMove = 6;
    shell.SetParent(nullptr);
    shell.SetActive(true);
    StepSeconds(4);
    EXPECT_FALSE(shell.activeSelf());
    EXPECT_LT(Distance2D(flight->efxShellBlast->position(), flight->posTarget),
              StrikeShell::kExplodeDistance + 0.2f);
}

}  // namespace
}  // namespace tf
