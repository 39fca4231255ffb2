// The bot's choices: which build spots overlook the roads, what it buys to keep a mix, and which
// placed firecracker it upgrades first.
#include <gtest/gtest.h>

#include "app/autoplay_plan.h"

namespace tf::app {
namespace {

TEST(AutoplayPlan, SpotsAreRankedByTheRoadTheyOverlookAndBlindSpotsLeftOut) {
    const std::vector<Vec3> road = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<Vec3> spots = {{10, 10, 0}, {3, 1, 0}, {1.5f, 1, 0}, {0.5f, 1, 0}};
    // Spot 2 sees all four samples, spot 3 three, spot 1 two; spot 0 none.
    EXPECT_EQ(SpotsByCoverage(spots, road, 2.0f), (std::vector<size_t>{2, 3, 1}));
    EXPECT_TRUE(SpotsByCoverage(spots, {}, 2.0f).empty()) << "a map without roads offers no spot";
}

TEST(AutoplayPlan, UpgradeChoice) {
    struct Case {
        const char* what;
        std::vector<PlacedFirecracker> placed;
        int money;
        int expected;
    };
    const Case cases[] = {
        {"lowest level first", {{1, 2, 50, false}, {6, 0, 200, false}}, 1000, 1},
        {"dearer kind at the same level", {{1, 1, 50, false}, {4, 1, 90, false}}, 1000, 1},
        {"too dear is skipped", {{6, 0, 300, false}, {1, 3, 60, false}}, 100, 1},
        {"busy or at the top is skipped", {{6, 0, 10, true}, {1, 4, 10, false}}, 1000, -1},
        {"nothing placed", {}, 1000, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseUpgrade(c.placed, c.money), c.expected) << c.what;
}

TEST(AutoplayPlan, BuyingKeepsAMixOfAffordableKinds) {
    const std::vector<int> preference = {6, 4, 1};
    const std::vector<int> prices = {0, 50, 0, 0, 100, 0, 220};  // by kind
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 500), 6);
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 1}, 500), 4) << "owns a kind 6 already";
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 120), 4) << "kind 6 too dear";
    EXPECT_EQ(ChooseKindToBuy(preference, prices, {0, 0, 0, 0, 0, 0, 0}, 40), 0);
}

TEST(AutoplayPlan, EveryTargetModeHasItsMenuButton) {
    for (int kind = 1; kind <= 6; ++kind) {
        const std::string mode = TargetModeFor(kind);
        const std::string button = TargetButtonFor(mode);
        EXPECT_EQ(button.rfind("ButtonTarget", 0), 0u) << kind;
    }
    EXPECT_EQ(TargetButtonFor("TargetWeak"), "ButtonTargetWeakest");
    EXPECT_EQ(TargetButtonFor("TargetStrong"), "ButtonTargetStrong");
}

}  // namespace
}  // namespace tf::app
