/*
 * Takes Gcoin through SaveItem, checking the balance before the price is subtracted.
 */
#include "progress/gcoin_spending.h"

#include <string>

#include "platform/core/log.h"
#include "progress/save_item.h"

namespace tf {

bool SpendGcoin(int price) {
    // Negating a negative price would credit the balance.
    if (price < 0) {
        log::Warning("Gcoin: a price of " + std::to_string(price) + " is refused");
        return false;
    }
    if (SaveItem::GetCoin() < price) return false;
    SaveItem::AddCoin(-price);
    return true;
}

bool BuyItemWithGcoin(NameItem item) {
    // Must come first: unsold kinds have price 0, which SpendGcoin would accept.
    if (!IsCountedItem(item)) {
        log::Warning("Gcoin: item kind " + std::to_string(static_cast<int>(item)) + " is not sold");
        return false;
    }
    if (!SpendGcoin(SaveItem::GetPriceItem(item))) return false;
    SaveItem::AddNumberItem(item, 1);
    return true;
}

}  // namespace tf
