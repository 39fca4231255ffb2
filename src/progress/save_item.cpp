/*
 * Keeps the Gcoin balance and the item counts in the settings store. Each change reads the current
 * value, adds with saturation and writes the sum back; prices come from a fixed table and are not
 * stored.
 */
#include "progress/save_item.h"

#include <array>

#include "platform/core/log.h"
#include "progress/saturating_int.h"
#include "progress/settings_access.h"

namespace tf {
namespace {

bool HasCount(NameItem item, const char* operation) {
    if (IsCountedItem(item)) return true;
    log::Warning(std::string("SaveItem::") + operation + ": item kind " +
                 std::to_string(static_cast<int>(item)) + " has no count");
    return false;
}

}  // namespace

int SaveItem::GetCoin() {
    return ReadSetting(keys::Coin());
}

void SaveItem::AddCoin(int a) {
    // GetCoin clamps at 0, so a stored -50 plus 200 writes 200, not 150.
    WriteSetting(keys::Coin(), SaturatingAdd(GetCoin(), a, "Gcoin balance"));
}

void SaveItem::AddCoin(NameItem item) {
    AddCoin(-GetPriceItem(item));
}

int SaveItem::GetNumberItem(NameItem item) {
    if (!HasCount(item, "GetNumberItem")) return 0;
    return ReadSetting(keys::ItemCount(item));
}

void SaveItem::AddNumberItem(NameItem item, int a) {
    // Kinds 8 and 9 stop here, before a key is made for them.
    if (!HasCount(item, "AddNumberItem")) return;
    std::string what = "count of " + GetNameItem(item);
    WriteSetting(keys::ItemCount(item), SaturatingAdd(GetNumberItem(item), a, what));
}

int SaveItem::GetPriceItem(NameItem item) {
    // Indexed by the enum value, so the order must follow NameItem: item7 is 6 and gives 12000.
    static constexpr std::array<int, 8> kPrices = {
        ItemPrices::priceItem1, ItemPrices::priceItem2, ItemPrices::priceItem3, ItemPrices::priceItem4,
        ItemPrices::priceItem5, ItemPrices::priceItem6, ItemPrices::priceItem7, ItemPrices::priceItem8};
    return IsCountedItem(item) ? kPrices[static_cast<size_t>(item)] : 0;
}

std::string SaveItem::GetNameItem(NameItem item) {
    return keys::ItemCount(item).name;
}

}  // namespace tf
