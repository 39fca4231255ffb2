// Spending the stored Gcoin: on items in the shop and on permanent firecracker upgrades. The
// balance and the counts never go below zero here: a price the balance cannot cover is refused
// before anything is written, and so is a negative price or count.
#pragma once

#include "progress/name_item.h"

namespace tf {

// Takes `price` from "Coin" when the balance covers it. False, with nothing written, when it
// does not or when the price is negative.
bool SpendGcoin(int price);

// One `item` bought with Gcoin: its price leaves the balance and its count grows by one. False,
// with nothing written, for a kind that is not sold or a price the balance cannot cover.
bool BuyItemWithGcoin(NameItem item);

}  // namespace tf
