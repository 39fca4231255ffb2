// The bot's choices, kept apart from its taps so they can be checked on their own. The bot sees
// what a player sees: the roads (and which of them run over water), the tunnel roofs that hide
// enemies, the build spots, its own firecrackers with their kind and level, and each kind's
// price, range and damage as the buy bar and the information board show them.
//
// It values a defence by the damage it can pour onto each road: every sampled road point outside
// a tunnel counts the damage per second of the firecrackers that reach it, more where a slowing
// firecracker holds the enemies longer, and more again while hearts are being lost (a crowd that
// leaks is where a player slows). A road's worth grows less than in proportion to its total,
// so an uncovered road (sea roads and tunnel exits included) outweighs stacking one that is held,
// and the bot spends on what adds most worth per coin.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace tf::app {

inline constexpr int kPlanKinds = 6;
inline constexpr int kPlanLevels = 5;
inline constexpr int kPlanSlowKind = 2;

// One kind as the buy bar and the information board show it.
struct KindFigures {
    bool usable = false;                    // open on this map (and not refused a moment ago)
    std::array<int, kPlanLevels> cost{};    // [0] the price, [L] the upgrade from level L
    std::array<int, kPlanLevels> refund{};  // what a sale gives back at each level
    std::array<float, kPlanLevels> range{};
    // Damage per second on one target; for the slowing kind, the share of an enemy's speed it takes.
    std::array<float, kPlanLevels> power{};
};
using Kinds = std::array<KindFigures, kPlanKinds>;  // index kind - 1

// A tunnel roof: enemies beneath it cannot be hit.
struct Box {
    Vec2 center;
    Vec2 half;
};

// A road as the field shows it: the points where its enemies can be hit.
struct RoadView {
    std::vector<Vec3> open;
    bool sea = false;
};

// Every `stride`-th sample of `road` that lies outside every tunnel.
std::vector<Vec3> OpenSamples(const std::vector<Vec3>& road, const std::vector<Box>& tunnels, size_t stride);

struct Standing {
    int kind = 0;
    int level = 0;  // 0..4
    Vec3 at;
    bool busy = false;  // an upgrade runs or the hellfire burns: no upgrade now
};

struct Field {
    std::vector<RoadView> roads;
    std::vector<Vec3> spots;
    std::vector<bool> spotFree;  // as long as spots
    std::vector<Standing> placed;
    int heartsLost = 0;  // since the level began, as the hearts on the screen show
};

// The roads no usable kind reaches from any build spot: money spent there would be lost.
std::vector<size_t> UnreachableRoads(const Field& field, const Kinds& kinds);

// The worth of a defence (see the top of this file).
float DefenceWorth(const Field& field, const Kinds& kinds, const std::vector<Standing>& placed);

// How much the time a slow holds enemies under fire counts, against 1 on a field that holds: more
// with every heart lost, within a bound.
float SlowWeight(int heartsLost);

enum class Move { Wait, Buy, Upgrade, Sell };

struct Decision {
    Move move = Move::Wait;
    int kind = 0;            // Buy: the kind; Sell: the kind to build in its place
    size_t spot = 0;         // Buy: the spot
    size_t firecracker = 0;  // Upgrade, Sell: index into field.placed
};

// What to do with `money` now. It buys or upgrades whatever adds most worth per coin, and waits
// only to save for a clearly better choice that is nearly affordable. With every spot taken and
// the field clear, it sells a firecracker that a stronger kind would replace with far more worth
// (the money for the new one and its upgrades at hand), or that a slow would, where the fire of
// the others is heaviest.
Decision Decide(const Field& field, const Kinds& kinds, int money, bool fieldClear);

// Damage per second of a shooting kind: `shots` hits of `damage` every pause plus the burst itself.
float BurstPower(float damage, float shots, float pause, float spacing);

// The target mode a player would give each kind: rockets and lasers take on the strongest, the
// minigun finishes off the weakest, the others hold the nearest.
std::string TargetModeFor(int kind);
// The action-menu button that picks `mode`.
std::string TargetButtonFor(const std::string& mode);

}  // namespace tf::app
