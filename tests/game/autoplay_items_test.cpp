// The bot's choice of an item: it keeps them for a crowd, takes the free ones first, and puts the
// gun items on the free build spot nearest the crowd.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autoplay_items.h"

namespace tf::app {
namespace {

// `n` enemies in a tight group around `at`.
std::vector<Vec3> Group(int n, Vec3 at) {
    std::vector<Vec3> out;
    // Lays the enemies out in rows of four, 0.05 apart, with `at` as the lowest corner rather than
    // the centre: i = 5 stands at `at` + (0.05, 0.05), and 20 enemies span only 0.15 by 0.2.
    for (int i = 0; i < n; ++i)
        out.push_back(at + Vec3{0.05f * static_cast<float>(i % 4), 0.05f * static_cast<float>(i / 4), 0});
    return out;
}

// Item numbers start at 1 and fill slot item - 1 of eight, so they must stay within 1 to 8; naming
// one twice still stores a single one.
std::vector<int> Owned(std::initializer_list<int> items) {
    std::vector<int> stored(8, 0);
    for (int item : items) stored[static_cast<size_t>(item - 1)] = 1;
    return stored;
}

TEST(AutoplayItems, TheDensestCrowdIsWhereMostEnemiesStandTogether) {
    std::vector<Vec3> enemies = Group(3, {-3, 0, 0});
    for (const Vec3& e : Group(5, {2, 1, 0})) enemies.push_back(e);
    const Crowd c = DensestCrowd(enemies, 1);
    EXPECT_EQ(c.count, 5);
    // The five enemies average (2.06, 1.01), so 0.3 leaves room for how the centre is worked out
    // yet rules out the smaller group 5 units to the left.
    EXPECT_LT(Distance2D(c.centre, {2, 1, 0}), 0.3f);
    EXPECT_EQ(DensestCrowd({}, 1).count, 0);
}

struct ChoiceCase {
    const char* name;
    int enemies;
    std::vector<int> stored;
    bool hudBomb, hudStrike;
    const char* item;  // "" for none
};

class AutoplayItemChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(AutoplayItemChoice, SuitsTheWave) {
    const ChoiceCase& c = GetParam();
    ItemSituation s;
    s.enemies = Group(c.enemies, {1, 1, 0});
    s.stored = c.stored;
    s.hudBombReady = c.hudBomb;
    s.hudStrikeReady = c.hudStrike;
    s.freeSpots = {{-3, -2, 0}, {1.4f, 0.6f, 0}};
    const std::optional<ItemUse> use = ChooseItemUse(s);
    EXPECT_EQ(use ? use->item : "", c.item);
}

// Neighbouring cases pin the crowd sizes: three enemies are enough for the free bomb, four are too
// few for items 2 and 4, and five release item 4. With both 3 and 5 in stock, 20 enemies get item
// 5. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    AutoplayItems, AutoplayItemChoice,
    ::testing::Values(ChoiceCase{"NoEnemiesNothing", 0, Owned({1, 2, 3, 4, 5, 6, 7, 8}), true, true, ""},
                      ChoiceCase{"FewEnemiesKeepTheItems", 2, Owned({1, 2, 3, 4, 5}), false, false, ""},
                      ChoiceCase{"TheFreeStrikeFirst", 6, Owned({4, 5}), true, true, "airStrike"},
                      ChoiceCase{"TheFreeBombOnASmallCrowd", 3, Owned({2}), true, false, "bomb"},
                      ChoiceCase{"BoughtExplosivesWaitForMore", 4, Owned({2, 4}), false, false, ""},
                      ChoiceCase{"ABigCrowdGetsTheStrikeItem", 5, Owned({1, 2, 4}), false, false, "item4"},
                      ChoiceCase{"AFlood", 20, Owned({3, 5}), false, false, "item5"},
                      ChoiceCase{"AStrongWaveIsFrozen", 13, Owned({3}), false, false, "item3"},
                      ChoiceCase{"AGunGoesDown", 7, Owned({8}), false, false, "item8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayItems, AGunGoesOnTheFreeSpotNearestTheCrowdAndNotOnTheTutorialMap) {
    ItemSituation s;
    s.enemies = Group(8, {1, 1, 0});
    s.stored = Owned({7});
    s.freeSpots = {{-3, -2, 0}, {1.4f, 0.6f, 0}};
    const std::optional<ItemUse> use = ChooseItemUse(s);
    // Stops the test here when nothing was chosen, since the next lines dereference the optional.
    ASSERT_TRUE(use);
    EXPECT_EQ(use->source, "ItemButton7");
    // The second spot is about 0.57 from the crowd's corner at (1, 1), the first 5 away.
    EXPECT_LT(Distance2D(use->at, {1.4f, 0.6f, 0}), 1e-4f);
    s.freeSpots.clear();
    EXPECT_FALSE(ChooseItemUse(s)) << "no free spot, no gun";
    // A spot is free again, so only the bar flag can account for the refusal below.
    s.freeSpots = {{0, 0, 0}};
    s.barItems = false;
    EXPECT_FALSE(ChooseItemUse(s)) << "the first map's bar is the tutorial's";
}

}  // namespace
}  // namespace tf::app
