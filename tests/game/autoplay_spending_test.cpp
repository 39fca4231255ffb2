// What the bot buys with its Gcoin: the cheapest permanent level first with most of the balance,
// then items it holds too few of, never more than the balance.
#include <gtest/gtest.h>

#include <numeric>

#include "app/autoplay_spending.h"

namespace tf::app {
namespace {

using K = Purchase::Kind;

int Total(const std::vector<Purchase>& plan) {
    return std::accumulate(plan.begin(), plan.end(), 0,
                           [](int sum, const Purchase& p) { return sum + p.price; });
}

TEST(AutoplaySpending, PlansByBalance) {
    struct Case {
        const char* name;
        int gcoin;
        // Slot i stands for number i + 1 in both arrays; an empty initialiser means no levels
        // bought and no items held.
        std::array<int, 6> levels;
        std::array<int, 8> counts;
        std::vector<Purchase> plan;
    };
    // Plans are compared in order, upgrades before items. With 1200, an upgrade at 1000 would take
    // 83% of the balance and is refused; with 2000 it takes half, and the 1000 left buys item 2
    // twice. With 5000, kind 1 is at level 4, so kind 2 is bought for 3000, and the full stock
    // leaves 2000 unspent.
    const Case cases[] = {
        {"nothing to spend", 0, {}, {}, {}},
        {"too little for anything", 250, {}, {}, {}},
        {"items only below the upgrade share", 1200, {}, {}, {{K::item, 4, 1200}}},
        {"the cheapest upgrade, then items",
         2000,
         {},
         {},
         {{K::permanentUpgrade, 1, 1000}, {K::item, 2, 500}, {K::item, 2, 500}}},
        {"kinds at the top are passed over",
         5000,
         {4, 0, 0, 0, 0, 0},
         {2, 2, 2, 2, 1, 1, 1, 1},
         {{K::permanentUpgrade, 2, 3000}}},
        {"a full stock buys no items", 600, {}, {2, 2, 2, 2, 1, 1, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Purchase> plan = PlanSpending(c.gcoin, c.levels, c.counts);
        EXPECT_EQ(plan, c.plan);
        EXPECT_LE(Total(plan), c.gcoin);
    }
}

TEST(AutoplaySpending, UpgradesTakeAtMostTheirShareAndNeverOverspend) {
    // 999 is just short of the 1000 that the cheapest upgrade costs in the table above.
    for (int gcoin : {999, 5000, 30000, 123456}) {
        SCOPED_TRACE(gcoin);
        const std::vector<Purchase> plan = PlanSpending(gcoin, {}, {});
        int upgrades = 0;
        for (const Purchase& p : plan)
            if (p.kind == K::permanentUpgrade) upgrades += p.price;
        // The share is cut down to whole Gcoin, so upgrades may not round up past it. Items are
        // left out of this sum and are held only by the total below.
        EXPECT_LE(upgrades, static_cast<int>(static_cast<float>(gcoin) * kUpgradeShare));
        EXPECT_LE(Total(plan), gcoin);
    }
}

}  // namespace
}  // namespace tf::app
