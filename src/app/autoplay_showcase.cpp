/*
 * Turns the field into one move per call, keeping no state between calls. Spots are ranked by the
 * road they overlook, and prices and owned counts go into tables indexed by kind, where the
 * unusable price marks a kind that must not be bought now. The checks then run in a fixed order:
 * save, buy, upgrade, and otherwise wait.
 */
#include "app/autoplay_showcase.h"

#include <algorithm>
#include <numeric>

namespace tf::app {

namespace {

// The kinds in the order they are bought when as many of each stand.
const std::vector<int> kBuyPreference = {6, 4, 3, 5, 1, 2};
constexpr float kCoverRadius = 2.0f;  // about a level-0 firecracker's range
constexpr size_t kPlacedBeforeSaving = 2;
constexpr size_t kPlacedBeforeSlow = 3;

// A kind outside 1..6 is clamped, so 0 reads the figures of kind 1 instead of indexing before the
// array.
const KindFigures& KindOf(const Kinds& kinds, int kind) {
    return kinds[static_cast<size_t>(std::clamp(kind, 1, kPlanKinds) - 1)];
}

}  // namespace

int RoadCoverage(Vec3 spot, const std::vector<Vec3>& roadPoints, float radius) {
    return static_cast<int>(std::count_if(roadPoints.begin(), roadPoints.end(),
                                          [&](const Vec3& p) { return Distance2D(spot, p) <= radius; }));
}

std::vector<size_t> SpotsByCoverage(const std::vector<Vec3>& spots, const std::vector<Vec3>& roadPoints,
                                    float radius) {
    // Coverage is counted once per spot, so the sort compares stored numbers. Counts {3, 0, 5, 3}
    // give the order {2, 0, 3}.
    std::vector<int> cover(spots.size());
    for (size_t i = 0; i < spots.size(); ++i) cover[i] = RoadCoverage(spots[i], roadPoints, radius);
    std::vector<size_t> order(spots.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cover[a] > cover[b]; });
    order.erase(std::remove_if(order.begin(), order.end(), [&](size_t i) { return cover[i] == 0; }),
                order.end());
    return order;
}

int ChooseUpgrade(const std::vector<Standing>& placed, const Kinds& kinds, int money) {
    const auto costOf = [&](const Standing& s) {
        // A firecracker at level 0 is charged cost[1], because cost[0] is the purchase price.
        return KindOf(kinds, s.kind).cost[static_cast<size_t>(std::clamp(s.level + 1, 0, kPlanLevels - 1))];
    };
    int best = -1;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Standing& p = placed[i];
        if (p.busy || p.level >= kPlanLevels - 1 || costOf(p) > money) continue;
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        const Standing& b = placed[static_cast<size_t>(best)];
        // With two at level 0 costing 30 and 80 and one at level 1 costing 50, money 100 picks the
        // 80. A full tie keeps the earlier index.
        if (p.level < b.level || (p.level == b.level && costOf(p) > costOf(b))) best = static_cast<int>(i);
    }
    return best;
}

int ChooseKindToBuy(const std::vector<int>& preference, const std::vector<int>& prices,
                    const std::vector<int>& owned, int money) {
    int best = 0;
    int bestOwned = 0;
    for (int kind : preference) {
        const size_t k = static_cast<size_t>(kind);
        if (k >= prices.size() || k >= owned.size() || prices[k] > money) continue;
        // The strict comparison lets the preference order settle ties: with none owned and all
        // affordable kind 6 wins, and once one 6 stands, kind 4 does.
        if (best == 0 || owned[k] < bestOwned) {
            best = kind;
            bestOwned = owned[k];
        }
    }
    return best;
}

bool WorthSavingFor(const std::vector<int>& prices, const std::vector<int>& owned, int money) {
    for (size_t k = 1; k < prices.size() && k < owned.size(); ++k)
        if (owned[k] == 0 && prices[k] > money && prices[k] < kUnusablePrice) return true;
    return false;
}

Decision ShowcaseDecide(const Field& field, const Kinds& kinds, int money) {
    std::vector<Vec3> roadPoints;
    for (const RoadView& road : field.roads)
        roadPoints.insert(roadPoints.end(), road.open.begin(), road.open.end());
    const std::vector<size_t> order = SpotsByCoverage(field.spots, roadPoints, kCoverRadius);
    // This is the end iterator both when the covered spots are all taken and when no spot
    // overlooks a road; buying and saving are then skipped and only upgrades remain.
    const auto spot = std::find_if(order.begin(), order.end(), [&](size_t i) { return field.spotFree[i]; });

    std::vector<int> prices(kPlanKinds + 1, kUnusablePrice), owned(kPlanKinds + 1, 0);
    for (int kind = 1; kind <= kPlanKinds; ++kind)
        if (KindOf(kinds, kind).usable) prices[static_cast<size_t>(kind)] = KindOf(kinds, kind).cost[0];
    for (const Standing& s : field.placed) ++owned[static_cast<size_t>(std::clamp(s.kind, 0, kPlanKinds))];
    // The slow deals no damage: it comes once a few others can use the time it buys, and one is enough.
    if (owned[kPlanSlowKind] >= 1 || field.placed.size() < kPlacedBeforeSlow)
        prices[kPlanSlowKind] = kUnusablePrice;
    // With a defence standing, money is saved for a damage kind not yet on the field.
    std::vector<int> damagePrices = prices;
    // Without this, an unbuilt slow that costs too much would hold up the other purchases.
    damagePrices[kPlanSlowKind] = kUnusablePrice;
    if (spot != order.end()) {
        if (field.placed.size() >= kPlacedBeforeSaving && WorthSavingFor(damagePrices, owned, money))
            return {};
        if (const int kind = ChooseKindToBuy(kBuyPreference, prices, owned, money); kind != 0)
            return {Move::Buy, kind, *spot, 0};
    }
    // Reached only when not saving, since the early return above blocks upgrades as well as
    // cheaper purchases.
    if (const int i = ChooseUpgrade(field.placed, kinds, money); i >= 0)
        return {Move::Upgrade, field.placed[static_cast<size_t>(i)].kind, 0, static_cast<size_t>(i)};
    return {};
}

}  // namespace tf::app
