#include "app/autoplay_plan.h"

#include <algorithm>
#include <numeric>

namespace tf::app {

int RoadCoverage(Vec3 spot, const std::vector<Vec3>& roadPoints, float radius) {
    int n = 0;
    for (const Vec3& p : roadPoints)
        if (Distance2D(spot, p) <= radius) ++n;
    return n;
}

std::vector<size_t> SpotsByCoverage(const std::vector<Vec3>& spots, const std::vector<Vec3>& roadPoints,
                                    float radius) {
    std::vector<int> cover(spots.size());
    for (size_t i = 0; i < spots.size(); ++i) cover[i] = RoadCoverage(spots[i], roadPoints, radius);
    std::vector<size_t> order(spots.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return cover[a] > cover[b]; });
    order.erase(std::remove_if(order.begin(), order.end(), [&](size_t i) { return cover[i] == 0; }),
                order.end());
    return order;
}

int ChooseUpgrade(const std::vector<PlacedFirecracker>& placed, int money) {
    int best = -1;
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedFirecracker& p = placed[i];
        if (p.busy || p.level >= 4 || p.upgradeCost > money) continue;
        if (best < 0) {
            best = static_cast<int>(i);
            continue;
        }
        const PlacedFirecracker& b = placed[static_cast<size_t>(best)];
        if (p.level < b.level || (p.level == b.level && p.upgradeCost > b.upgradeCost))
            best = static_cast<int>(i);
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

std::string TargetModeFor(int kind) {
    switch (kind) {
        case 3:
        case 4:
            return "TargetStrong";
        case 1:
            return "TargetWeak";
        default:
            return "TargetNearest";
    }
}

std::string TargetButtonFor(const std::string& mode) {
    if (mode == "TargetStrong") return "ButtonTargetStrong";
    if (mode == "TargetWeak") return "ButtonTargetWeakest";
    return "ButtonTargetNearest";
}

}  // namespace tf::app
