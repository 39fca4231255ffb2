// The owned count of each item, as plain numbers in a row of labels (the shop's cards carry one
// each, beside the price). It reads the stored counts whenever it is asked to, so whoever changes
// them (a purchase, the shop opening after items were used) asks it to show them again.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/text_renderer.h"

namespace tf {

class ItemCountsDisplay : public ComponentT<ItemCountsDisplay, Behaviour> {
  public:
    // The display of the current scene: the first one created while it is empty.
    static inline Handle<ItemCountsDisplay> instance;

    // --- Scene-set: label i shows the count of item i + 1 (item1, item2, ...), at most eight.
    std::vector<Handle<TextRenderer>> lis_TextItem;

    void Awake() override;
    void Start() override;
    // Every label shows its item's stored count as a decimal number.
    void DisplayTextItem();
};

}  // namespace tf
