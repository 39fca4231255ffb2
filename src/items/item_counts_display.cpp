/*
 * Writes the saved item counts into a row of labels, at Start and on each later call.
 */
#include "items/item_counts_display.h"

#include <string>

#include "platform/core/single_instance.h"
#include "progress/save_item.h"

namespace tf {

namespace {
constexpr size_t kItemKinds = 8;
}  // namespace

void ItemCountsDisplay::Awake() {
    ClaimInstance(instance, this);
}

void ItemCountsDisplay::Start() {
    DisplayTextItem();
}

void ItemCountsDisplay::DisplayTextItem() {
    // The index is also the kind's enum value; an empty handle is skipped without shifting the
    // labels after it.
    for (size_t i = 0; i < lis_TextItem.size() && i < kItemKinds; ++i)
        if (TextRenderer* text = lis_TextItem[i].Get())
            text->text = std::to_string(SaveItem::GetNumberItem(static_cast<NameItem>(i)));
}

}  // namespace tf
