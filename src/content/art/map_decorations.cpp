/*
 * Chooses where a map's decorations stand and stamps them onto the picture. PlaceDecorations sets
 * lamps along the land roads, then tries one jittered point per grid cell; a point that passes its
 * density roll is kept if Clear finds room among the plan's shapes and the decorations accepted so
 * far, so earlier ones win. The rolls are hashes, which makes equal inputs give equal lists. The
 * list ends sorted from high y to low y, and DrawDecorations stamps it in that order.
 */
#include "content/art/map_decorations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "content/art/map_noise.h"
#include "content/art/sketch.h"

namespace tf::art {

namespace {

constexpr float kCell = 0.3f;  // world units between candidate points
// World units between a decoration's shadow and a road's edge, a spot, the water.
constexpr float kRoadClearance = 0.02f;
constexpr float kSpotClearance = 0.02f;
constexpr float kWaterClearance = 0.04f;  // uneven shores reach this far out
constexpr float kLampSpacing = 0.95f;     // along a road, alternating sides
constexpr float kLampSetBack = 0.09f;     // from the road's edge
constexpr int kLooksPerKind = 8;          // a kind's decorations repeat these few looks

// Half sizes in world units: smallest and largest.
struct SizeRange {
    float min, max;
};
SizeRange SizeOf(DecorationKind kind) {
    switch (kind) {
        case DecorationKind::Tree:
            return {0.09f, 0.15f};
        case DecorationKind::Bush:
            return {0.045f, 0.07f};
        case DecorationKind::Rock:
            return {0.035f, 0.075f};
        case DecorationKind::House:
            return {0.17f, 0.22f};
        case DecorationKind::Lamp:
            break;
    }
    return {0.03f, 0.03f};
}

// Look `index` of a kind: its size, turn and variant, the same for every decoration using it.
Decoration Looked(DecorationKind kind, int index, Vec2 at, uint32_t seed, float unit) {
    // Four hash columns per look, so neighbouring looks share no roll: look 0 reads columns 0 to
    // 3, look 1 reads 4 to 7.
    auto roll = [&](int k) { return Hash01(index * 4 + k, static_cast<int>(kind), seed + 11); };
    SizeRange size = SizeOf(kind);
    // Houses take a quarter turn plus up to 8 degrees either way: rolls 0.6 and 0.75 give 180 + 4
    // = 184. Other kinds turn freely.
    float turn =
        kind == DecorationKind::House ? std::floor(roll(1) * 4) * 90 + (roll(2) - 0.5f) * 16 : roll(1) * 360;
    return {{kind, Lerp(size.min, size.max, roll(0)) * unit, turn, roll(3)}, index, at};
}

// Whether `d`, its shadow included, keeps clear of roads, spots, water and the decorations
// already placed. Lamps stand at the roadside on purpose: only their posts keep off the road.
bool Clear(const MapPlan& o, const std::vector<Decoration>& placed, const Decoration& d) {
    float unit = o.pixelsPerUnit;
    float reach = d.look.radius + ShadowReach(d.look.kind) * unit;
    float offRoad = d.look.kind == DecorationKind::Lamp ? d.look.radius : reach + kRoadClearance * unit;
    for (const auto& road : o.roads)
        if (DistanceToLine(d.at, road.line) - road.halfWidth < offRoad) return false;
    for (Vec2 spot : o.spots) {
        // The larger axis gap measures distance to a square pad. With spotHalf 50, reach 20 and
        // clearance 4, a centre closer than 74 on both axes is refused.
        Vec2 gap{std::fabs(d.at.x - spot.x), std::fabs(d.at.y - spot.y)};
        if (std::max(gap.x, gap.y) < o.spotHalf + reach + kSpotClearance * unit) return false;
    }
    if (!o.water.empty() && o.water.SignedDistance(d.at) < reach + kWaterClearance * unit) return false;
    for (const Decoration& other : placed) {
        // A factor below 1 lets neighbours overlap: two radii of 20 may stand 30 apart, but 42 if
        // the one already placed is a house.
        float keep =
            (other.look.kind == DecorationKind::House ? 1.05f : 0.75f) * (other.look.radius + d.look.radius);
        if (Distance(other.at, d.at) < keep) return false;
    }
    return true;
}

// The shares are stacked: with trees 0.5, bushes 0.3 and rocks 0.1, a roll of 0.85 is a rock and
// 0.9 or more a house.
DecorationKind PickKind(const ThemeLook& look, float roll) {
    if (roll < look.treeShare) return DecorationKind::Tree;
    if (roll < look.treeShare + look.bushShare) return DecorationKind::Bush;
    if (roll < look.treeShare + look.bushShare + look.rockShare) return DecorationKind::Rock;
    return DecorationKind::House;
}

void PlaceLamps(const MapPlan& o, std::vector<Decoration>& out) {
    float unit = o.pixelsPerUnit;
    for (const auto& road : o.roads) {
        if (road.sea || road.line.size() < 2) continue;
        float next = kLampSpacing * unit * 0.5f, walked = 0;
        int side = 1;
        for (size_t i = 1; i < road.line.size(); ++i) {
            Vec2 a = road.line[i - 1], ab = road.line[i] - a;
            float len = ab.Length();
            // `next` is measured from the road's start, so the spacing carries over bends. It
            // advances and swaps sides even when a lamp is refused. The len > 0 test keeps
            // repeated points from dividing by zero.
            for (; len > 0 && next <= walked + len; next += kLampSpacing * unit, side = -side) {
                Vec2 dir = ab / len, normal{-dir.y, dir.x};
                Vec2 at =
                    a + dir * (next - walked) + normal * (side * (road.halfWidth + kLampSetBack * unit));
                Decoration lamp = Looked(DecorationKind::Lamp, 0, at, 0, unit);
                if (Clear(o, out, lamp)) out.push_back(lamp);
            }
            walked += len;
        }
    }
}

}  // namespace

std::vector<Decoration> PlaceDecorations(const MapPlan& o, const ThemeLook& look, uint32_t seed,
                                         float density) {
    std::vector<Decoration> out;
    // Written this way round, the test also stops a NaN density. No density means no lamps either.
    if (!(density > 0)) return out;
    if (look.lamps) PlaceLamps(o, out);
    float unit = o.pixelsPerUnit, cell = kCell * unit;
    ValueNoise groves(o.width, o.height, 1.4f * unit, seed ^ 0x9e3779b9u);
    int columns = static_cast<int>(std::ceil(o.width / cell)),
        rows = static_cast<int>(std::ceil(o.height / cell));
    for (int gy = 0; gy < rows; ++gy) {
        for (int gx = 0; gx < columns; ++gx) {
            auto roll = [&](int k) { return Hash01(gx * 8 + k, gy, seed); };
            Vec2 at{(gx + roll(0)) * cell, (gy + roll(1)) * cell};
            // Denser in groves, sparse between them.
            float grove = Clamp01((groves.At(at) - 0.3f) / 0.4f);
            // The chance runs from 0.12 between groves to 0.72 inside them, times density: noise
            // of 0.5 gives grove 0.5 and a chance of 0.42.
            if (roll(2) > density * (0.12f + 0.6f * grove)) continue;
            Decoration d =
                Looked(PickKind(look, roll(3)), static_cast<int>(roll(4) * kLooksPerKind), at, seed, unit);
            if (Clear(o, out, d)) out.push_back(d);
        }
    }
    // Stable, so decorations at equal height keep their placing order and overlap alike each time.
    std::stable_sort(out.begin(), out.end(),
                     [](const Decoration& a, const Decoration& b) { return a.at.y > b.at.y; });
    return out;
}

// The first decoration of a kind and index supplies the stamp for the rest, so equal pairs in one
// list must carry equal looks, as they do when one seed and scale made them.
void DrawDecorations(Picture& map, const std::vector<Decoration>& decorations, const ThemeLook& look) {
    std::map<std::pair<DecorationKind, int>, Picture> stamps;
    for (const Decoration& d : decorations) {
        auto key = std::make_pair(d.look.kind, d.index);
        auto it = stamps.find(key);
        if (it == stamps.end())
            it = stamps.emplace(key, DecorationStamp(d.look, look, map.pixelsPerUnit)).first;
        Stamp(map, it->second, d.at);
    }
}

}  // namespace tf::art
