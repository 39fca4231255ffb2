// The Gcoin balance, item counts and prices, and the awards per star.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "level/game_data.h"
#include "progress/gcoin_win.h"
#include "progress/save_item.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using progress_testing::ProgressTest;

// Tests go through SaveItem and also read or write the raw values with store(), because what is
// stored and what SaveItem reports can differ.
class SaveItemTest : public ProgressTest {};

TEST_F(SaveItemTest, EachItemKindHasItsOwnCountKeyAndPrice) {
    struct Case {
        NameItem item;
        const char* key;
        int price;
    };
    const Case cases[] = {
        {NameItem::item1, "item1", 300},   {NameItem::item2, "item2", 500},  {NameItem::item3, "item3", 800},
        {NameItem::item4, "item4", 1200},  {NameItem::item5, "item5", 2000}, {NameItem::item6, "item6", 3000},
        {NameItem::item7, "item7", 12000}, {NameItem::item8, "item8", 8000},
    };
    // Each kind gets a different amount, 1 for item1 up to 8 for item8, so a mix-up between two
    // kinds cannot go unseen.
    int expectedCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(SaveItem::GetPriceItem(c.item), c.price);
        // The name is also the key under which the count is stored, so changing a name would lose
        // the saved counts.
        EXPECT_EQ(SaveItem::GetNameItem(c.item), c.key);
        SaveItem::AddNumberItem(c.item, ++expectedCount);
        EXPECT_EQ(store().GetInt(c.key), expectedCount);
    }
    // No write spilled onto another kind's count.
    expectedCount = 0;
    // A second pass after all the writes: a later kind that wrote to an earlier one's key would
    // have passed the check inside the first loop.
    for (const Case& c : cases) EXPECT_EQ(SaveItem::GetNumberItem(c.item), ++expectedCount) << c.key;
}

TEST_F(SaveItemTest, KindsWithoutACountOrPriceAreHandledSafely) {
    // Two enumerators that are not countable items, and two numbers that match none of the kinds
    // in the price table.
    for (NameItem item :
         {NameItem::enableItem, NameItem::itemShop, static_cast<NameItem>(42), static_cast<NameItem>(-1)}) {
        SCOPED_TRACE(static_cast<int>(item));
        // Cleared for each kind, so the message found below belongs to this one and not to the
        // round before.
        log::ClearCaptured();
        EXPECT_EQ(SaveItem::GetPriceItem(item), 0);
        EXPECT_EQ(SaveItem::GetNameItem(item), "");
        EXPECT_EQ(SaveItem::GetNumberItem(item), 0);
        SaveItem::AddNumberItem(item, 3);
        EXPECT_FALSE(store().HasKey(""));
        EXPECT_NE(logText().find("has no count"), std::string::npos);
        // This overload takes an item and spends its price. The price here is 0, so the balance
        // stays where it was.
        SaveItem::AddCoin(item);
        EXPECT_EQ(SaveItem::GetCoin(), 0);
    }
}

// Callers check the balance first; a spend beyond it is stored as written but reads as nothing
// left, as any other impossible stored value reads as the nearest valid one.
TEST_F(SaveItemTest, SpendingIsNotBoundedBelowButReadsAsNothingLeft) {
    SaveItem::AddCoin(500);
    // The int overload adds and the NameItem overload subtracts the price: 500 - 500 leaves 0.
    SaveItem::AddCoin(NameItem::item2);
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    SaveItem::AddCoin(NameItem::item7);
    // The raw value is 0 - 12000, while GetCoin reports 0 for anything negative.
    EXPECT_EQ(store().GetInt("Coin"), -12000);
    EXPECT_EQ(SaveItem::GetCoin(), 0);
    SaveItem::AddNumberItem(NameItem::item4, -2);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item4), 0);
}

// Each case runs once on the balance and once on an item count, which follow the same limits.
TEST_F(SaveItemTest, BalanceAndCountsSaturateAtTheIntRange) {
    struct Case {
        // INT_MAX - 5 plus 10 is capped and warns. INT_MIN + 5 counts as 0, and adding -10 gives a
        // value that fits, so there is no warning and it reads as 0. INT_MIN plus INT_MAX gives
        // INT_MAX exactly; summing the raw values would give -1.
        int stored;
        int add;
        int result;
        bool warns;
    };
    // A negative stored value reads as 0 before anything is added.
    const Case cases[] = {
        {INT_MAX - 5, 10, INT_MAX, true},  {INT_MAX, INT_MAX, INT_MAX, true},  {INT_MIN + 5, -10, 0, false},
        {INT_MAX, -1, INT_MAX - 1, false}, {INT_MIN, INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.add));
        log::ClearCaptured();
        // Written straight to the store, since SaveItem reports no negative balance to start from.
        store().SetInt("Coin", c.stored);
        SaveItem::AddCoin(c.add);
        EXPECT_EQ(SaveItem::GetCoin(), c.result);
        store().SetInt("item5", c.stored);
        SaveItem::AddNumberItem(NameItem::item5, c.add);
        EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item5), c.result);
        // The balance and the count have their own messages, so each is looked for separately, and
        // their absence matters as much as their presence.
        EXPECT_EQ(logText().find("Gcoin balance") != std::string::npos, c.warns) << logText();
        EXPECT_EQ(logText().find("count of item5") != std::string::npos, c.warns) << logText();
    }
}

// The awards depend on the static CurrentPlay multipliers, which a test sets before asking for an
// award unless it relies on the starting values.
class GcoinWinTest : public ProgressTest {};

TEST_F(GcoinWinTest, StarsPayByKindOfPlayAndDifficulty) {
    struct Case {
        // An award is the base of its star, 40, 50, 60, 100 or 150, times both multipliers. With 5
        // and 3 the factor is 15, so star 1 pays 600, star 5 pays 2250 and all five pay 6000.
        int xGcoin, levelGcoin;
        int perStar[5];
        int fiveStars;
    };
    const Case cases[] = {
        {1, 1, {40, 50, 60, 100, 150}, 400},          {1, 2, {80, 100, 120, 200, 300}, 800},
        {1, 3, {120, 150, 180, 300, 450}, 1200},      {2, 1, {80, 100, 120, 200, 300}, 800},
        {10, 2, {800, 1000, 1200, 2000, 3000}, 8000}, {5, 3, {600, 750, 900, 1500, 2250}, 6000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xGcoin) + " x " + std::to_string(c.levelGcoin));
        CurrentPlay::xGcoin = c.xGcoin;
        CurrentPlay::levelGcoin = c.levelGcoin;
        // The five named functions and Star(n) are two ways to the same amounts, and both are
        // compared with the table.
        const int got[] = {GcoinWin::Star1(), GcoinWin::Star2(), GcoinWin::Star3(), GcoinWin::Star4(),
                           GcoinWin::Star5()};
        int total = 0;
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(got[n - 1], c.perStar[n - 1]) << "star " << n;
            EXPECT_EQ(GcoinWin::Star(n), c.perStar[n - 1]) << "star " << n;
            // ForStars(n) is the sum of stars 1 to n, not the award of star n alone, so a running
            // total is kept.
            total += c.perStar[n - 1];
            EXPECT_EQ(GcoinWin::ForStars(n), total) << n << " stars";
        }
        EXPECT_EQ(total, c.fiveStars);
    }
    CurrentPlay::xGcoin = 1;
    CurrentPlay::levelGcoin = 3;
    // Three stars at factor 3 pay 120 + 150 + 180.
    EXPECT_EQ(GcoinWin::ForStars(3), 450);
}

TEST_F(GcoinWinTest, StarNumbersOutsideTheTablePayAsStarOne) {
    // The 40 is the plain base of star 1, so this test relies on both multipliers being 1 when it
    // starts.
    for (int n : {0, 6, -1, INT_MIN}) EXPECT_EQ(GcoinWin::Star(n), 40) << n;
    // Unlike Star(0), which pays as star 1, a result of no stars pays nothing. Counts above five
    // pay as five.
    EXPECT_EQ(GcoinWin::ForStars(0), 0);
    EXPECT_EQ(GcoinWin::ForStars(-3), 0);
    EXPECT_EQ(GcoinWin::ForStars(9), GcoinWin::ForStars(5));
}

TEST_F(GcoinWinTest, HugeMultipliersSaturateWithAWarning) {
    // INT_MAX / 100 is 21474836, and times 3 it still fits in an int. Star 5 then multiplies by
    // 150, about 9.7 billion, which must stop at INT_MAX instead of wrapping round.
    CurrentPlay::xGcoin = INT_MAX / 100;
    CurrentPlay::levelGcoin = 3;
    EXPECT_EQ(GcoinWin::Star5(), INT_MAX);
    EXPECT_EQ(GcoinWin::ForStars(5), INT_MAX);
    EXPECT_NE(logText().find("Gcoin"), std::string::npos);

    // Here the product of the two multipliers alone is already below the int range, so the limit
    // has to hold at that step too, and on the negative side. The sum over five stars must stay at
    // INT_MIN as well.
    CurrentPlay::xGcoin = INT_MIN;
    CurrentPlay::levelGcoin = 2;
    EXPECT_EQ(GcoinWin::Star1(), INT_MIN);
    EXPECT_EQ(GcoinWin::ForStars(5), INT_MIN);
}

}  // namespace
}  // namespace tf
