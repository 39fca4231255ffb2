// The events of what Gcoin buys: an item in the shop, a permanent firecracker upgrade on the
// information board, and the shop and board opening and closing. A player script or a bot reads
// them to follow the spending.
#pragma once

#include <string>

#include "progress/name_item.h"

namespace tf::economy_events {

void ItemBought(NameItem item, int price);                     // "itemBought" {item, price}
void PermanentUpgrade(int kind, float multiplier, int price);  // "permanentUpgrade"
void Shop(bool open);                                          // "shop" {open}
void Board(const std::string& page);  // "board" {page}: "enemy", "firecracker", "closed"

}  // namespace tf::economy_events
