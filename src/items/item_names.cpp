/*
 * Numbers start one above the enum value, so value 0 gives "ItemCarrier1" and "item1".
 */
#include "items/item_names.h"

namespace tf::items {

std::string TemplateName(NameItem kind) {
    return "ItemCarrier" + std::to_string(static_cast<int>(kind) + 1);
}

std::string KindName(NameItem kind) {
    return "item" + std::to_string(static_cast<int>(kind) + 1);
}

}  // namespace tf::items
