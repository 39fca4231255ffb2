// The Gcoin balance and the owned count of each item. Both are shared by all difficulties.
#pragma once

#include <string>

#include "progress/name_item.h"

namespace tf {

class SaveItem {
  public:
    SaveItem() = delete;

    // Rewards of a video watched from the Play scene.
    static constexpr int gcoinWhenSceneVideo = 200;
    static constexpr int moneyWhenSceneVideo = 300;

    static int GetCoin();
    // Adds `a` (negative spends). No lower bound: callers check the balance before spending.
    static void AddCoin(int a);
    // Spends the item's price.
    static void AddCoin(NameItem item);

    // Counts exist for item1..item8 only; the other kinds read 0 and are never written.
    static int GetNumberItem(NameItem item);
    static void AddNumberItem(NameItem item, int a);
    // 0 for the kinds that are not sold.
    static int GetPriceItem(NameItem item);
    // The settings key of the kind's count; empty for the kinds without one.
    static std::string GetNameItem(NameItem item);
};

}  // namespace tf
