// The bot's choices, kept apart from its taps so they can be checked on their own: how much of
// the roads a build spot overlooks, which firecracker to buy where, which placed one to upgrade,
// and the target mode that suits each kind.
#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf::app {

// Road samples within `radius` of `spot`: what a firecracker standing there would cover.
int RoadCoverage(Vec3 spot, const std::vector<Vec3>& roadPoints, float radius);

// Indices of `spots` by falling coverage (ties keep their order); spots that overlook no road
// are left out, since a firecracker there would never fire.
std::vector<size_t> SpotsByCoverage(const std::vector<Vec3>& spots, const std::vector<Vec3>& roadPoints,
                                    float radius);

// The price the bot gives a kind it cannot buy at all (locked, or refused a moment ago).
inline constexpr int kUnusablePrice = 1 << 30;

struct PlacedFirecracker {
    int kind = 0;
    int level = 0;  // 0..4
    int upgradeCost = 0;
    bool busy = false;  // an upgrade runs or the hellfire burns: it cannot be upgraded now
};

// The placed firecracker to upgrade with `money`: the lowest level first, dearer kinds before
// cheaper ones at the same level; -1 when none can be.
int ChooseUpgrade(const std::vector<PlacedFirecracker>& placed, int money);

// The kind to buy next: the bot keeps a mix, so it takes the first affordable kind of
// `preference` that it owns fewest of. 0 when none is affordable.
int ChooseKindToBuy(const std::vector<int>& preference, const std::vector<int>& prices,
                    const std::vector<int>& owned, int money);

// Whether a usable kind that is not owned yet costs more than `money`:
// the bot then saves for it rather than upgrading.
bool WorthSavingFor(const std::vector<int>& prices, const std::vector<int>& owned, int money);

// The target mode a player would give each kind: rockets and lasers take on the strongest, the
// minigun finishes off the weakest, the others hold the nearest.
std::string TargetModeFor(int kind);
// The action-menu button that picks `mode`.
std::string TargetButtonFor(const std::string& mode);

}  // namespace tf::app
