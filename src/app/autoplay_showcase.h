// The showcase's choices, for sessions that must see every kind at work together rather than a
// strong defence: it keeps a mix of the kinds, puts each on the free spot that overlooks the most
// road so that they all fire at the same enemies, saves for a kind it has not built yet, and
// raises its lowest firecrackers first. It never sells.
#pragma once

#include <vector>

#include "app/autoplay_plan.h"

namespace tf::app {

// Road samples within `radius` of `spot`: what a firecracker standing there would cover.
int RoadCoverage(Vec3 spot, const std::vector<Vec3>& roadPoints, float radius);

// Indices of `spots` by falling coverage (ties keep their order); spots that overlook no road
// are left out, since a firecracker there would never fire.
std::vector<size_t> SpotsByCoverage(const std::vector<Vec3>& spots, const std::vector<Vec3>& roadPoints,
                                    float radius);

// The price given to a kind that cannot be bought at all (locked, or refused a moment ago).
inline constexpr int kUnusablePrice = 1 << 30;

// The placed firecracker to upgrade with `money`: the lowest level first, dearer kinds before
// cheaper ones at the same level; -1 when none can be.
int ChooseUpgrade(const std::vector<Standing>& placed, const Kinds& kinds, int money);

// The kind to buy next: the first affordable kind of `preference` that is owned fewest of.
// `prices` and `owned` are indexed by kind. 0 when none is affordable.
int ChooseKindToBuy(const std::vector<int>& preference, const std::vector<int>& prices,
                    const std::vector<int>& owned, int money);

// Whether a usable kind that is not owned yet costs more than `money`: the showcase then saves
// for it rather than upgrading.
bool WorthSavingFor(const std::vector<int>& prices, const std::vector<int>& owned, int money);

// What the showcase does with `money` now: Buy, Upgrade or Wait.
Decision ShowcaseDecide(const Field& field, const Kinds& kinds, int money);

}  // namespace tf::app
