// The bot's choices on small fields: what it buys where, when it upgrades, saves or sells, and
// that it spends nothing on roads it cannot reach.
#include <gtest/gtest.h>

#include "app/autoplay_plan.h"

namespace tf::app {
namespace {

// A straight road along y = `y` from x = -3 to 3, a sample every 0.1.
std::vector<Vec3> Straight(float y) {
    std::vector<Vec3> points;
    for (int i = 0; i <= 60; ++i) points.push_back({-3 + 0.1f * static_cast<float>(i), y, 0});
    return points;
}

KindFigures Kind(int price, float range, float power) {
    KindFigures k;
    k.usable = true;
    for (size_t l = 0; l < kPlanLevels; ++l) {
        k.cost[l] = l == 0 ? price : price * static_cast<int>(l + 1);
        k.refund[l] = price * static_cast<int>(l + 1) / 2;
        k.range[l] = range + 0.1f * static_cast<float>(l);
        k.power[l] = power * static_cast<float>(l + 1);
    }
    return k;
}

// Six kinds in the shape of the game's: a cheap short gun, a slow, and dearer, stronger ones.
Kinds SixKinds() {
    Kinds kinds;
    kinds[0] = Kind(50, 1.9f, 40);    // minigun
    kinds[1] = Kind(80, 1.4f, 0.2f);  // slow: a share of speed
    kinds[2] = Kind(150, 2.4f, 200);  // laser
    kinds[3] = Kind(100, 2.6f, 40);   // rocket: the longest reach
    kinds[4] = Kind(180, 1.4f, 600);  // burn fire
    kinds[5] = Kind(220, 2.2f, 400);  // lightning
    return kinds;
}

Field FieldOf(std::vector<RoadView> roads, std::vector<Vec3> spots) {
    Field f;
    f.roads = std::move(roads);
    f.spots = std::move(spots);
    f.spotFree.assign(f.spots.size(), true);
    return f;
}

TEST(AutoplayPlan, TunnelPartsOfARoadCannotBeHit) {
    const std::vector<Box> tunnel = {{{0, 0}, {1, 0.5f}}};
    const std::vector<Vec3> open = OpenSamples(Straight(0), tunnel, 1);
    EXPECT_EQ(open.size(), 61u - 21u) << "the 21 samples from x = -1 to 1 lie under the roof";
    for (const Vec3& p : open) EXPECT_GT(std::fabs(p.x), 1.0f);
    EXPECT_EQ(OpenSamples(Straight(0), {}, 10).size(), 7u) << "every 10th sample";
}

TEST(AutoplayPlan, EveryRoadIsCoveredBeforeOneIsStacked) {
    // Two land roads far apart, a spot beside each and a second beside the first.
    Field field = FieldOf({{Straight(1.5f), false}, {Straight(-1.5f), false}},
                          {{0, 2.2f, 0}, {1, 2.2f, 0}, {0, -2.2f, 0}});
    field.placed = {{1, 0, {0, 2.2f, 0}, false}};
    field.spotFree[0] = false;
    const Decision d = Decide(field, SixKinds(), 60, false);
    ASSERT_EQ(d.move, Move::Buy);
    EXPECT_EQ(d.spot, 2u) << "the uncovered road first";
}

TEST(AutoplayPlan, ASeaRoadThatNoKindReachesGetsNoMoney) {
    // A land road beside the spots and a sea road 4 units away from every spot.
    Field field = FieldOf({{Straight(0), false}, {Straight(-4.5f), true}}, {{0, 0.8f, 0}, {1.5f, 0.8f, 0}});
    const Kinds kinds = SixKinds();
    EXPECT_EQ(UnreachableRoads(field, kinds), std::vector<size_t>{1});
    const Decision d = Decide(field, kinds, 1000, true);
    EXPECT_EQ(d.move, Move::Buy) << "the unreachable road does not hold the money back";

    // The same sea road 2.5 away: only the rocket's 2.6 reaches it, so the rocket covers it.
    field = FieldOf({{Straight(0), false}, {Straight(-1.7f), true}}, {{0, 0.8f, 0}});
    field.spots.push_back({2.9f, 0.8f, 0});
    field.spotFree.push_back(true);
    field.placed = {{6, 0, {-2.9f, 0.8f, 0}, false}};
    EXPECT_TRUE(UnreachableRoads(field, kinds).empty());
    Kinds onlyGuns = kinds;
    for (int k : {2, 3, 5, 6}) onlyGuns[static_cast<size_t>(k - 1)].usable = false;
    const Decision sea = Decide(field, onlyGuns, 100, false);
    ASSERT_EQ(sea.move, Move::Buy);
    EXPECT_EQ(sea.kind, 4) << "the minigun's 1.9 does not reach the water; the rocket does";
}

TEST(AutoplayPlan, ASpotAtATunnelExitBeatsOneOverTheTunnel) {
    // The road runs under a roof from x = -3 to 0.5; one spot overlooks the roof, one the exit.
    const std::vector<Box> tunnel = {{{-1.25f, 0}, {1.75f, 0.5f}}};
    Field field = FieldOf({{OpenSamples(Straight(0), tunnel, 1), false}}, {{-1.5f, 0.8f, 0}, {2, 0.8f, 0}});
    const Decision d = Decide(field, SixKinds(), 50, false);
    ASSERT_EQ(d.move, Move::Buy);
    EXPECT_EQ(d.spot, 1u);
}

TEST(AutoplayPlan, MoneyInTheBankIsSpent) {
    struct Case {
        const char* what;
        std::vector<Standing> placed;
        bool fieldClear;
        Move expected;
    };
    const Vec3 a{-1, 0.8f, 0}, b{1, 0.8f, 0};
    const Case cases[] = {
        {"every spot taken: the bank goes into upgrades",
         {{1, 0, a, false}, {1, 1, b, false}},
         false,
         Move::Upgrade},
        {"upgrades under way and the field busy: nothing to do yet",
         {{1, 0, a, true}, {6, 4, b, false}},
         false,
         Move::Wait},
        {"all at the top, the field clear: a weak kind is sold for a strong one",
         {{1, 4, a, false}, {6, 4, b, false}},
         true,
         Move::Sell},
        {"all at the top while enemies walk: no sale",
         {{1, 4, a, false}, {6, 4, b, false}},
         false,
         Move::Wait},
    };
    for (const Case& c : cases) {
        Field field = FieldOf({{Straight(0), false}}, {a, b});
        field.placed = c.placed;
        field.spotFree = {false, false};
        const Decision d = Decide(field, SixKinds(), 5000, c.fieldClear);
        EXPECT_EQ(d.move, c.expected) << c.what;
        if (d.move == Move::Sell) {
            EXPECT_EQ(d.firecracker, 0u) << "the minigun goes";
            EXPECT_NE(d.kind, 1) << "for a stronger kind";
        }
    }
}

TEST(AutoplayPlan, SavingOnlyForAClearlyBetterChoiceWithinReach) {
    Field field = FieldOf({{Straight(0), false}}, {{0, 0.8f, 0}});
    Kinds kinds = SixKinds();
    for (int k : {2, 3, 4, 5}) kinds[static_cast<size_t>(k - 1)].usable = false;  // minigun or lightning
    kinds[5] = Kind(220, 2.2f, 1000);
    EXPECT_EQ(Decide(field, kinds, 200, false).move, Move::Wait) << "lightning at 220 is 25 times the gun";
    const Decision poor = Decide(field, kinds, 60, false);
    ASSERT_EQ(poor.move, Move::Buy) << "220 is out of reach with 60: the gun now";
    EXPECT_EQ(poor.kind, 1);
}

TEST(AutoplayPlan, ASlowGoesWhereTheDamageIs) {
    // Two spots; a laser stands near the first. A slow is worth something only where enemies
    // are under fire.
    Field field = FieldOf({{Straight(0), false}}, {{-2.5f, 0.8f, 0}, {2.8f, 3, 0}});
    field.placed = {{3, 0, {-2, -0.8f, 0}, false}};
    Kinds kinds = SixKinds();
    for (int k : {1, 3, 4, 5, 6}) kinds[static_cast<size_t>(k - 1)].usable = false;
    const Decision d = Decide(field, kinds, 80, false);
    ASSERT_EQ(d.move, Move::Buy);
    EXPECT_EQ(d.kind, 2);
    EXPECT_EQ(d.spot, 0u);
    field.placed.clear();
    EXPECT_EQ(Decide(field, kinds, 80, false).move, Move::Wait) << "a slow alone holds enemies for nothing";
}

TEST(AutoplayPlan, ALeakingCrowdIsSlowedWhereTheFireIs) {
    // A laser holds the left of the road; the free spot overlooks the same stretch. While the
    // field holds, a gun adds more; once hearts go, holding the enemies under the laser does.
    Field field = FieldOf({{Straight(0), false}}, {{-2, 0.8f, 0}});
    field.placed = {{3, 0, {-2, -0.8f, 0}, false}};
    Kinds kinds = SixKinds();
    for (int k : {3, 4, 5, 6}) kinds[static_cast<size_t>(k - 1)].usable = false;
    struct Case {
        int heartsLost;
        int kind;
    };
    for (const Case c : {Case{0, 1}, Case{2, 1}, Case{12, 2}}) {
        field.heartsLost = c.heartsLost;
        const Decision d = Decide(field, kinds, 80, false);
        ASSERT_EQ(d.move, Move::Buy) << c.heartsLost << " hearts lost";
        EXPECT_EQ(d.kind, c.kind) << c.heartsLost << " hearts lost";
    }
    EXPECT_GT(SlowWeight(12), SlowWeight(2));
    EXPECT_EQ(SlowWeight(1000), SlowWeight(100)) << "bounded";
    EXPECT_EQ(SlowWeight(-3), SlowWeight(0)) << "hearts won back are no leak";
}

TEST(AutoplayPlan, AnIdleBankSellsInOneSlowUnderTheHeaviestFire) {
    // Every spot taken, all at the top: lightning on the left, a gun on either side of it and one
    // far off on the right. With money the damage kinds no longer take, a player trades the gun
    // beside the lightning for a slow.
    const Vec3 lightning{-2, -0.8f, 0}, beside{-2, 0.8f, 0}, far{2.5f, 0.8f, 0};
    struct Case {
        const char* what;
        std::vector<Standing> placed;
        int money;
        bool slowSold;
    };
    const Case cases[] = {
        {"a bank twice the slow's price to the top",
         {{6, 4, lightning, false}, {1, 4, beside, false}, {1, 4, far, false}},
         3000,
         true},
        {"a bank that only just pays for it",
         {{6, 4, lightning, false}, {1, 4, beside, false}, {1, 4, far, false}},
         1200,
         false},
        {"a slow stands already",
         {{6, 4, lightning, false}, {2, 4, beside, false}, {1, 4, far, false}},
         3000,
         false},
    };
    Kinds kinds = SixKinds();
    for (int k : {3, 4, 5}) kinds[static_cast<size_t>(k - 1)].usable = false;
    for (const Case& c : cases) {
        Field field = FieldOf({{Straight(0), false}}, {lightning, beside, far});
        field.placed = c.placed;
        field.spotFree = {false, false, false};
        const Decision d = Decide(field, kinds, c.money, true);
        const bool slowSold = d.move == Move::Sell && d.kind == 2;
        EXPECT_EQ(slowSold, c.slowSold) << c.what;
        if (slowSold) {
            EXPECT_EQ(d.firecracker, 1u) << "the gun under the lightning's fire goes";
        }
    }
}

TEST(AutoplayPlan, BurstPowerCountsThePauseAndTheBurst) {
    EXPECT_FLOAT_EQ(BurstPower(12, 4, 1, 0.08f), 48 / 1.32f);
    EXPECT_EQ(BurstPower(12, 4, 0, 0), 0) << "a zero cycle gives nothing rather than infinity";
}

TEST(AutoplayPlan, EveryTargetModeHasItsMenuButton) {
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string mode = TargetModeFor(kind);
        const std::string button = TargetButtonFor(mode);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(button.rfind("ButtonTarget", 0), 0u) << kind;
    }
    // The button's name is not always "Button" plus the mode: this one ends in "est", the next
    // does not.
    EXPECT_EQ(TargetButtonFor("TargetWeak"), "ButtonTargetWeakest");
    EXPECT_EQ(TargetButtonFor("TargetStrong"), "ButtonTargetStrong");
}

}  // namespace
}  // namespace tf::app
