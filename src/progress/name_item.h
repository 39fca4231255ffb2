// Item kinds with their fixed count keys and Gcoin prices.
#pragma once

namespace tf {

// The values are stored and matched by number elsewhere, so they must not be renumbered.
enum class NameItem {
    item1 = 0,
    item2 = 1,
    item3 = 2,
    item4 = 3,
    item5 = 4,
    item6 = 5,
    item7 = 6,
    item8 = 7,
    enableItem = 8,  // the item bar's handle: no count, no price
    itemShop = 9,    // the item bar's shop button: no count, no price
};

// Only item1..item8 are owned, counted and sold.
constexpr bool IsCountedItem(NameItem item) {
    return static_cast<int>(item) >= static_cast<int>(NameItem::item1) &&
           static_cast<int>(item) <= static_cast<int>(NameItem::item8);
}

struct NameItemCoin {
    static constexpr const char* coin = "Coin";
    static constexpr const char* item1 = "item1";
    static constexpr const char* item2 = "item2";
    static constexpr const char* item3 = "item3";
    static constexpr const char* item4 = "item4";
    static constexpr const char* item5 = "item5";
    static constexpr const char* item6 = "item6";
    static constexpr const char* item7 = "item7";
    static constexpr const char* item8 = "item8";
};

// Gcoin prices. They do not rise with the item number: item7 costs more than item8.
struct ItemPrices {
    static constexpr int priceItem1 = 300;
    static constexpr int priceItem2 = 500;
    static constexpr int priceItem3 = 800;
    static constexpr int priceItem4 = 1200;
    static constexpr int priceItem5 = 2000;
    static constexpr int priceItem6 = 3000;
    static constexpr int priceItem7 = 12000;
    static constexpr int priceItem8 = 8000;
};

}  // namespace tf
