/*
 * Turns spending and panel changes into named trace events and keeps no state; readers match on
 * these event and field names, so renaming one breaks them.
 */
#include "level/economy_events.h"

#include "platform/core/trace.h"
#include "progress/save_item.h"

namespace tf::economy_events {

// The item is written as the name SaveItem gives it, not as its enum number.
void ItemBought(NameItem item, int price) {
    TF_TRACE("itemBought", {"item", SaveItem::GetNameItem(item)}, {"price", price});
}

void PermanentUpgrade(int kind, float multiplier, int price) {
    TF_TRACE("permanentUpgrade", {"kind", kind}, {"multiplier", multiplier}, {"price", price});
}

void Shop(bool open) {
    TF_TRACE("shop", {"open", open});
}

void Board(const std::string& page) {
    TF_TRACE("board", {"page", page});
}

}  // namespace tf::economy_events
