// Spending Gcoin never takes the balance below zero: what it cannot cover, and what is not a
// price, changes nothing.
#include <gtest/gtest.h>

#include "progress/gcoin_spending.h"
#include "progress/save_item.h"
#include "progress_test_support.h"

namespace tf {
namespace {

using GcoinSpending = progress_testing::ProgressTest;

TEST_F(GcoinSpending, APriceIsTakenOnlyWhenTheBalanceCoversIt) {
    struct Case {
        int balance, price;
        bool spent;
        int after;
    };
    const Case cases[] = {
        {1000, 300, true, 700}, {300, 300, true, 0}, {299, 300, false, 299}, {0, 0, true, 0},
        {50, -20, false, 50},   {-40, 10, false, 0},  // a negative balance reads as none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " - " << c.price);
        store().SetInt("Coin", c.balance);
        EXPECT_EQ(SpendGcoin(c.price), c.spent);
        EXPECT_EQ(SaveItem::GetCoin(), c.after);
    }
}

TEST_F(GcoinSpending, AnItemBoughtAddsOneToItsCountAndARefusalTouchesNeither) {
    store().SetInt("Coin", 12500);
    EXPECT_TRUE(BuyItemWithGcoin(NameItem::item7));
    EXPECT_EQ(SaveItem::GetCoin(), 500);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item7), 1);
    EXPECT_FALSE(BuyItemWithGcoin(NameItem::item8));
    EXPECT_EQ(SaveItem::GetCoin(), 500);
    EXPECT_EQ(SaveItem::GetNumberItem(NameItem::item8), 0);
    for (NameItem notSold : {NameItem::enableItem, NameItem::itemShop})
        EXPECT_FALSE(BuyItemWithGcoin(notSold));
    EXPECT_EQ(SaveItem::GetCoin(), 500);
}

}  // namespace
}  // namespace tf
