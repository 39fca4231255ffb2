/*
 * Sells one permanent level: the kind, the level cap and the payment are checked in that order,
 * and the level is raised only once the payment has succeeded. Placed firecrackers are refreshed
 * last, so that they compute with the new level.
 */
#include "firecrackers/permanent_upgrade.h"

#include "firecrackers/figures_refresher.h"
#include "firecrackers/set_information.h"
#include "level/game_data.h"
#include "progress/gcoin_spending.h"

namespace tf {

namespace {

constexpr int kKinds = 6;

}  // namespace

PermanentUpgradeOutcome BuyPermanentUpgrade(int kind, GameObject* firecrackers) {
    PermanentUpgradeOutcome out;
    // An unknown kind returns the defaults: unknownKind, price 0, multiplier 1.
    if (kind < 1 || kind > kKinds) return out;
    out.multiplier = GameData::GetLevelMultiplierFC(kind);
    out.price = SetInformation::GetPriceUpLevelFC(kind);
    if (GameData::GetLevelIndex(kind) >= GameData::kMaxLevelFC) {
        out.result = PermanentUpgradeOutcome::Result::atTopLevel;
        return out;
    }
    if (!SpendGcoin(out.price)) {
        out.result = PermanentUpgradeOutcome::Result::notEnoughGcoin;
        return out;
    }
    GameData::AddLevelFC(kind);
    out.result = PermanentUpgradeOutcome::Result::bought;
    // Read again, because the value taken above belongs to the level before the purchase.
    out.multiplier = GameData::GetLevelMultiplierFC(kind);
    out.refreshed = RefreshPlacedFirecrackers(firecrackers);
    return out;
}

int RefreshPlacedFirecrackers(GameObject* firecrackers) {
    if (!firecrackers) return 0;
    int refreshed = 0;
    // A copy: a refresh must not be able to pull the list from under the walk.
    const auto children = firecrackers->children();
    for (const auto& child : children) {
        // Looked up by interface, so any kind of firecracker that implements it is refreshed
        // without being named here.
        auto* figures = child->GetComponent<FiguresRefresher>();
        if (!figures) continue;
        figures->RefreshFigures();
        ++refreshed;
    }
    return refreshed;
}

}  // namespace tf
