#include "app/autoplay_plan.h"

#include <algorithm>
#include <cmath>

namespace tf::app {

namespace {

// A slow holds enemies 1 / (1 - share) times as long; shares above this are not trusted.
constexpr float kMostSlowShare = 0.6f;
// Each heart lost makes the time a slow holds enemies under fire count this much more ...
constexpr float kSlowWeightPerHeart = 0.25f;
// ... up to this many times what it counts on a field that holds.
constexpr float kMostSlowWeight = 4.0f;
// Saving is worth it only for a choice this much better per coin ...
constexpr float kSaveForBetter = 1.5f;
// ... that costs at most this many times the money at hand.
constexpr float kSaveReach = 1.5f;
// A road's worth grows as its damage to this power: less than in proportion, so that spreading
// over the roads beats stacking one, yet enough that a strong kind is worth its higher price.
constexpr float kRoadWorthPower = 0.75f;
// A sale makes room only for a kind with this many times the power of the one sold, both at their
// top level.
constexpr float kRebuildPower = 1.5f;
// A slow is sold in only with a bank of this many times its price to the top at hand: money the
// damage kinds no longer take.
constexpr int kIdleBankSlows = 2;

const KindFigures& KindOf(const Kinds& kinds, int kind) {
    return kinds[static_cast<size_t>(std::clamp(kind, 1, kPlanKinds) - 1)];
}

// Per road point: the damage per second reaching it and the strongest slow holding it.
struct RoadLoad {
    std::vector<float> damage;
    std::vector<float> slow;
};
using Loads = std::vector<RoadLoad>;

Loads EmptyLoads(const Field& field) {
    Loads loads;
    for (const RoadView& road : field.roads)
        loads.push_back({std::vector<float>(road.open.size(), 0), std::vector<float>(road.open.size(), 0)});
    return loads;
}

void Add(Loads& loads, const Field& field, const Kinds& kinds, const Standing& s) {
    const KindFigures& k = KindOf(kinds, s.kind);
    const size_t level = static_cast<size_t>(std::clamp(s.level, 0, kPlanLevels - 1));
    const float range = k.range[level];
    const float power = k.power[level];
    for (size_t r = 0; r < field.roads.size(); ++r) {
        const std::vector<Vec3>& open = field.roads[r].open;
        for (size_t p = 0; p < open.size(); ++p) {
            if (Distance2D(open[p], s.at) > range) continue;
            if (s.kind == kPlanSlowKind)
                loads[r].slow[p] = std::max(loads[r].slow[p], power);
            else
                loads[r].damage[p] += power;
        }
    }
}

Loads LoadsOf(const Field& field, const Kinds& kinds, const std::vector<Standing>& placed) {
    Loads loads = EmptyLoads(field);
    for (const Standing& s : placed) Add(loads, field, kinds, s);
    return loads;
}

float Worth(const Field& field, const Loads& loads) {
    const float slowWeight = SlowWeight(field.heartsLost);
    float worth = 0;
    for (const RoadLoad& road : loads) {
        float total = 0;
        for (size_t p = 0; p < road.damage.size(); ++p) {
            const float held = 1 / (1 - std::min(road.slow[p], kMostSlowShare)) - 1;
            total += road.damage[p] * (1 + slowWeight * held);
        }
        worth += std::pow(total, kRoadWorthPower);
    }
    return worth;
}

// A choice with its price and the worth it adds.
struct Option {
    Decision decision;
    int cost = 0;
    float gain = 0;
    float PerCoin() const { return gain / static_cast<float>(std::max(cost, 1)); }
};

// The upgrades of `kind` from level 0 that `money` pays for, and what they cost.
std::pair<int, int> LevelWithin(const KindFigures& k, int money) {
    int level = 0;
    int spent = k.cost[0];
    while (level + 1 < kPlanLevels && spent + k.cost[static_cast<size_t>(level + 1)] <= money) {
        spent += k.cost[static_cast<size_t>(level + 1)];
        ++level;
    }
    return {level, spent};
}

void BuyOptions(const Field& field, const Kinds& kinds, const Loads& now, float worth,
                std::vector<Option>& out) {
    for (int kind = 1; kind <= kPlanKinds; ++kind) {
        if (!KindOf(kinds, kind).usable) continue;
        for (size_t spot = 0; spot < field.spots.size(); ++spot) {
            if (!field.spotFree[spot]) continue;
            Loads after = now;
            Add(after, field, kinds, {kind, 0, field.spots[spot], false});
            out.push_back(
                {{Move::Buy, kind, spot, 0}, KindOf(kinds, kind).cost[0], Worth(field, after) - worth});
        }
    }
}

void UpgradeOptions(const Field& field, const Kinds& kinds, float worth, std::vector<Option>& out) {
    for (size_t i = 0; i < field.placed.size(); ++i) {
        const Standing& s = field.placed[i];
        if (s.busy || s.level >= kPlanLevels - 1) continue;
        std::vector<Standing> placed = field.placed;
        ++placed[i].level;
        out.push_back({{Move::Upgrade, s.kind, 0, i},
                       KindOf(kinds, s.kind).cost[static_cast<size_t>(s.level + 1)],
                       Worth(field, LoadsOf(field, kinds, placed)) - worth});
    }
}

// Selling firecracker i to build a damage kind in its place, raised as far as the money allows.
// With `slow`, the slow instead: one on the field, where the others' fire is heaviest, and only
// when an idle bank raises it to its top level at once; a weak slow is not worth a spot taken from the
// damage, and more would take spots that slows are worth nothing without.
void RebuildOptions(const Field& field, const Kinds& kinds, int money, float worth, bool slow,
                    std::vector<Option>& out) {
    const bool slowStands = std::any_of(field.placed.begin(), field.placed.end(),
                                        [](const Standing& s) { return s.kind == kPlanSlowKind; });
    if (slow && slowStands) return;
    for (size_t i = 0; i < field.placed.size(); ++i) {
        const Standing& old = field.placed[i];
        if (old.busy || old.kind == kPlanSlowKind) continue;
        const KindFigures& was = KindOf(kinds, old.kind);
        const int refund = was.refund[static_cast<size_t>(old.level)];
        for (int kind = 1; kind <= kPlanKinds; ++kind) {
            const KindFigures& k = KindOf(kinds, kind);
            if (!k.usable || kind == old.kind || (kind == kPlanSlowKind) != slow) continue;
            if (k.cost[0] > money + refund) continue;
            const auto [level, spent] = LevelWithin(k, money + refund);
            // A damage kind that is better at its best, and no weaker from the start than what it
            // replaces; otherwise upgrading the old one would do. A slow at its top, from a bank
            // the damage kinds leave idle.
            if (slow ? level < kPlanLevels - 1 || money < kIdleBankSlows * spent
                     : k.power.back() < kRebuildPower * was.power.back() ||
                           k.power[static_cast<size_t>(level)] < was.power[static_cast<size_t>(old.level)])
                continue;
            std::vector<Standing> placed = field.placed;
            placed[i] = {kind, level, old.at, false};
            out.push_back({{Move::Sell, kind, 0, i},
                           spent - refund,
                           Worth(field, LoadsOf(field, kinds, placed)) - worth});
        }
    }
}

}  // namespace

std::vector<Vec3> OpenSamples(const std::vector<Vec3>& road, const std::vector<Box>& tunnels, size_t stride) {
    std::vector<Vec3> open;
    for (size_t i = 0; i < road.size(); i += std::max<size_t>(stride, 1)) {
        const Vec3& p = road[i];
        const bool hidden = std::any_of(tunnels.begin(), tunnels.end(), [&](const Box& b) {
            return std::fabs(p.x - b.center.x) <= b.half.x && std::fabs(p.y - b.center.y) <= b.half.y;
        });
        if (!hidden) open.push_back(p);
    }
    return open;
}

std::vector<size_t> UnreachableRoads(const Field& field, const Kinds& kinds) {
    float reach = 0;
    for (const KindFigures& k : kinds)
        if (k.usable) reach = std::max(reach, *std::max_element(k.range.begin(), k.range.end()));
    std::vector<size_t> out;
    for (size_t r = 0; r < field.roads.size(); ++r) {
        const std::vector<Vec3>& open = field.roads[r].open;
        const bool reached = std::any_of(field.spots.begin(), field.spots.end(), [&](const Vec3& spot) {
            return std::any_of(open.begin(), open.end(),
                               [&](const Vec3& p) { return Distance2D(p, spot) <= reach; });
        });
        if (!reached) out.push_back(r);
    }
    return out;
}

float DefenceWorth(const Field& field, const Kinds& kinds, const std::vector<Standing>& placed) {
    return Worth(field, LoadsOf(field, kinds, placed));
}

float SlowWeight(int heartsLost) {
    return std::min(1 + kSlowWeightPerHeart * static_cast<float>(std::max(heartsLost, 0)), kMostSlowWeight);
}

Decision Decide(const Field& field, const Kinds& kinds, int money, bool fieldClear) {
    const Loads now = LoadsOf(field, kinds, field.placed);
    const float worth = Worth(field, now);
    std::vector<Option> options;
    BuyOptions(field, kinds, now, worth, options);
    UpgradeOptions(field, kinds, worth, options);
    const bool spotLeft =
        std::find(field.spotFree.begin(), field.spotFree.end(), true) != field.spotFree.end();
    if (!spotLeft && fieldClear) {
        RebuildOptions(field, kinds, money, worth, false, options);
        RebuildOptions(field, kinds, money, worth, true, options);
    }

    const Option* best = nullptr;       // the best that money pays for now
    const Option* bestAtAll = nullptr;  // the best within saving reach
    for (const Option& o : options) {
        if (o.gain <= 0) continue;
        if (o.cost <= money && (!best || o.PerCoin() > best->PerCoin())) best = &o;
        if (o.cost <= kSaveReach * static_cast<float>(money) &&
            (!bestAtAll || o.PerCoin() > bestAtAll->PerCoin()))
            bestAtAll = &o;
    }
    if (bestAtAll && bestAtAll->cost > money &&
        (!best || bestAtAll->PerCoin() > kSaveForBetter * best->PerCoin()))
        return {};
    return best ? best->decision : Decision{};
}

float BurstPower(float damage, float shots, float pause, float spacing) {
    const float cycle = pause + shots * spacing;
    return cycle > 0 ? damage * shots / cycle : 0;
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
