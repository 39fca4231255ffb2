// What the selection of a placed firecracker asks of Play-scene parts built around it: the
// first-map tutorial, the shop, the information board and the hellfire cannon item. The
// Play-scene builder fills them in; an empty query answers false and an empty call does nothing.
// They must reach their objects through handles or static instances, never raw pointers.
#pragma once

#include <functional>
#include <string>

namespace tf {

class GameObject;

struct SelectionSeams {
    using Query = std::function<bool()>;

    Query isTutorial;                // Tutorial.isTutorial
    Query isTutorialHellFireTarget;  // Tutorial.isTutorialHellFireTarget
    Query isShopOn;                  // ShopController.isShopOn
    Query isBoardShown;              // the information board is shown
    // The firecracker carries the hellfire cannon item's behaviour (Item6).
    std::function<bool(const GameObject& firecracker)> carriesItem6;

    // The seams of the current Play scene.
    static SelectionSeams& Current() {
        static SelectionSeams seams;
        return seams;
    }
};

inline bool Ask(const SelectionSeams::Query& q) {
    return q && q();
}

}  // namespace tf
