// The showcase's choices: which build spots overlook the roads, what it buys to keep a mix, when
// it saves, and which placed firecracker it upgrades first.
#include <gtest/gtest.h>

#include "app/autoplay_showcase.h"

namespace tf::app {
namespace {

// Kinds whose price is 100 x kind and whose upgrade from level L costs 10 x kind x (L + 1).
Kinds PricedKinds() {
    Kinds kinds;
    for (int kind = 1; kind <= kPlanKinds; ++kind) {
        KindFigures& k = kinds[static_cast<size_t>(kind - 1)];
        k.usable = true;
        for (size_t l = 0; l < kPlanLevels; ++l)
            k.cost[l] = l == 0 ? 100 * kind : 10 * kind * static_cast<int>(l);
    }
    return kinds;
}

TEST(AutoplayShowcase, SpotsAreRankedByTheRoadTheyOverlookAndBlindSpotsLeftOut) {
    const std::vector<Vec3> road = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<Vec3> spots = {{10, 10, 0}, {3, 1, 0}, {1.5f, 1, 0}, {0.5f, 1, 0}};
    // Spot 2 sees all four samples, spot 3 three, spot 1 two; spot 0 none.
    EXPECT_EQ(SpotsByCoverage(spots, road, 2.0f), (std::vector<size_t>{2, 3, 1}));
    EXPECT_TRUE(SpotsByCoverage(spots, {}, 2.0f).empty()) << "a map without roads offers no spot";
}

TEST(AutoplayShowcase, UpgradeChoice) {
    struct Case {
        const char* what;
        std::vector<Standing> placed;
        int money;
        int expected;
    };
    const Case cases[] = {
        {"lowest level first", {{1, 2, {}, false}, {6, 0, {}, false}}, 1000, 1},
        {"dearer kind at the same level", {{1, 1, {}, false}, {4, 1, {}, false}}, 1000, 1},
        {"too dear is skipped", {{6, 0, {}, false}, {1, 3, {}, false}}, 50, 1},
        {"busy or at the top is skipped", {{6, 0, {}, true}, {1, 4, {}, false}}, 1000, -1},
        {"nothing placed", {}, 1000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseUpgrade(c.placed, PricedKinds(), c.money), c.expected) << c.what;
}

TEST(AutoplayShowcase, BuyingKeepsAMixOfAffordableKinds) {
    const std::vector<int> preference = {6, 4, 1};
    const std::vector<int> prices = {0, 50, 0, 0, 100, 0, 220};  // by kind
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 500), 6);
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 1}, 500), 4) << "owns a kind 6 already";
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 120), 4) << "kind 6 too dear";
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 40), 0);
}

TEST(AutoplayShowcase, SavesForAKindNotBuiltYetAndBringsTheSlowLast) {
    Field field;
    field.roads = {{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false}};
    field.spots = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {9, 9, 0}};
    field.spotFree = {false, false, true, true};
    field.placed = {{6, 0, {0, 1, 0}, false}, {4, 0, {1, 1, 0}, false}};
    const Kinds kinds = PricedKinds();

    // Kinds 3 and 5 are not built yet: 600 pays for both, and kind 3 comes first, on the free spot
    // beside the road.
    const Decision buy = ShowcaseDecide(field, kinds, 600);
    EXPECT_EQ(buy.move, Move::Buy);
    EXPECT_EQ(buy.kind, 3);
    EXPECT_EQ(buy.spot, 2u) << "the far spot overlooks no road";
    // 400 would buy kind 3 or upgrade, but kind 5 is not built and costs more: it saves.
    EXPECT_EQ(ShowcaseDecide(field, kinds, 400).move, Move::Wait);
    // With every damage kind built, the slow comes (a third firecracker stands).
    field.placed = {
        {6, 0, {}, false}, {4, 0, {}, false}, {3, 0, {}, false}, {5, 0, {}, false}, {1, 0, {}, false}};
    EXPECT_EQ(ShowcaseDecide(field, kinds, 200).kind, 2);
    // No spot left: money goes into the lowest, dearest firecracker.
    field.spotFree.assign(field.spots.size(), false);
    const Decision up = ShowcaseDecide(field, kinds, 1000);
    EXPECT_EQ(up.move, Move::Upgrade);
    EXPECT_EQ(up.firecracker, 0u);
}

}  // namespace
}  // namespace tf::app
