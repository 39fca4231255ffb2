// The level's number rules: start money, stars from the hearts kept, the Gcoin label's font size.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "level/level_rules.h"
#include "level_test_fixture.h"

namespace tf {
namespace {

// Checks the level's number rules as plain functions against tables of inputs and results, without
// a world or a controller. Start money is the map's table value times two factors, held within the
// int range and then cut to two thirds from 4000 up. Stars compare the hearts kept with truncated
// shares of the start hearts, and the font size steps down with the digit count.
TEST(LevelRules, StartMoneyByMapDifficultyAndKindOfPlay) {
    level_testing::LevelStaticsGuard logCaptured;
    // The map number is the index, so 51 entries cover maps 0 to 50.
    std::vector<int> table(51, 100);
    table[3] = 500;
    struct Case {
        const char* what;
        int map;
        std::vector<int> setMoney;
        int xGcoin, levelGcoin;
        int money;
    };
    std::vector<int> rich = table;
    rich[3] = 2500;
    // For example, 2500 × 1 × 3 = 7500 is cut to 5000, and 2000 × 2 = 4000 is cut to 2666 with the
    // fraction dropped. A map without an entry uses 120, so 120 × 2 × 3 = 720.
    const Case cases[] = {
        {"map 3, 500, hard", 3, table, 1, 2, 1000},
        {"map 3, 2500, very hard: 7500 is cut to two thirds", 3, rich, 1, 3, 5000},
        {"exactly 4000 is cut", 1, {0, 2000}, 1, 2, 2666},
        {"3999 is kept", 1, {0, 3999}, 1, 1, 3999},
        {"a map beyond the table starts with 120 times the factors", 5, {0, 100}, 2, 3, 720},
        {"the map just past the table's end", 2, {0, 100}, 1, 1, 120},
        {"no table at all", 1, {}, 1, 1, 120},
        {"bonus map doubles", 3, table, 2, 1, 1000},
        {"gift play on very hard", 3, table, 10, 3, 10000},
        // A product beyond the int range stops at its end before the cut.
        {"beyond the int range", 1, {0, 1'000'000}, 10000, 3, static_cast<int>(2LL * INT_MAX / 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StartMoney(c.map, c.setMoney, c.xGcoin, c.levelGcoin), c.money) << c.what;
    // The warning carries the full product, 1,000,000 × 10,000 × 3, not the value it was limited
    // to.
    EXPECT_NE(log::Captured().find("warning: start money: 30000000000 is beyond the int range"),
              std::string::npos);
}

TEST(LevelRules, StarsFromTheHeartsKeptOfThirty) {
    struct Case {
        int hearts, stars;
    };
    // The limits are 27, 21 and 15, and a heart count must be above one to pass it: 28 gives four
    // stars, 27 gives three. Five stars need all 30 or more.
    const Case cases[] = {{30, 5}, {31, 5}, {29, 4}, {28, 4}, {27, 3}, {22, 3},
                          {21, 2}, {16, 2}, {15, 1}, {1, 1},  {0, 1}};
    for (const Case& c : cases) EXPECT_EQ(StarsForHearts(c.hearts, 30), c.stars) << c.hearts << " hearts";
}

TEST(LevelRules, StarThresholdsTruncateForOtherStartHearts) {
    // D = 7: 9/10 → 6, 7/10 → 4, 5/10 → 3.
    struct Case {
        int hearts, stars;
    };
    // Six hearts are not above the limit of 6, so they earn three stars and no heart count out of
    // 7 earns four.
    const Case cases[] = {{7, 5}, {6, 3}, {5, 3}, {4, 2}, {3, 1}};
    for (const Case& c : cases) EXPECT_EQ(StarsForHearts(c.hearts, 7), c.stars) << c.hearts << " of 7";
}

TEST(LevelRules, GcoinFontSizeShrinksWithTheNumberOfDigits) {
    struct Case {
        int gcoin;
        std::optional<int> size;
    };
    // No value means that no size is chosen, which holds for negative amounts and up to five
    // digits. Each pair of rows sits on either side of a change in digit count.
    const Case cases[] = {
        {0, std::nullopt}, {99999, std::nullopt}, {100000, 16},  {123456, 16},
        {999999, 16},      {1000000, 14},         {9999999, 14}, {10000000, 12},
        {99999999, 12},    {100000000, 10},       {INT_MAX, 10}, {-5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GcoinFontSize(c.gcoin), c.size) << c.gcoin;
}

}  // namespace
}  // namespace tf
