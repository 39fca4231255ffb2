/*
 * Finds the item a map gives and hands it out once per kind, remembering that in one stored
 * setting per item. GrantGift checks the state, adds the stock and then sets the state to 1.
 */
#include "items/map_gift.h"

#include <array>

#include "progress/save_item.h"
#include "progress/settings_access.h"

namespace tf {

std::optional<MapGift> MapGiftOf(int map) {
    struct Row {
        int map;
        MapGift gift;
    };
    static constexpr std::array<Row, 8> kGifts{{
        {2, {NameItem::item1, 2}},
        {3, {NameItem::item2, 2}},
        {5, {NameItem::item3, 2}},
        {8, {NameItem::item4, 2}},
        {12, {NameItem::item5, 2}},
        {15, {NameItem::item6, 2}},
        {18, {NameItem::item7, 1}},
        {21, {NameItem::item8, 1}},
    }};
    // Map 5 yields two of item3; map 4 has no row and yields nothing.
    for (const Row& r : kGifts)
        if (r.map == map) return r.gift;
    return std::nullopt;
}

int GiftKeyNumber(NameItem kind) {
    return IsCountedItem(kind) ? static_cast<int>(kind) + 1 : 0;
}

int GetGift(NameItem kind) {
    const int n = GiftKeyNumber(kind);
    // A kind without a key also reads 0, like a gift never given, so GrantGift tests IsCountedItem
    // separately.
    return n ? ReadSetting(keys::GiftItem(n)) : 0;
}

void SetGift(NameItem kind, int state) {
    if (const int n = GiftKeyNumber(kind)) WriteSetting(keys::GiftItem(n), state);
}

bool GrantGift(NameItem kind, int number) {
    if (!IsCountedItem(kind) || GetGift(kind) != 0) return false;
    SaveItem::AddNumberItem(kind, number);
    SetGift(kind, 1);
    return true;
}

}  // namespace tf
