#include "content/art/map_surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/art_style.h"
#include "content/art/map_noise.h"

namespace tf::art {

namespace {

// World units.
constexpr float kRoadBorder = 0.045f;  // the darker band along each side of a road
constexpr float kWaterBand = 0.3f;     // shore to deep water
constexpr float kShore = 0.06f;        // beach or bank width
constexpr float kShoreWobble = 0.05f;  // how uneven shores are
constexpr float kFoam = 0.014f;
constexpr float kRoadShade = 0.05f;  // the ground darkens this close to a road
constexpr float kLaneDash = 0.14f, kLaneGap = 0.08f, kLaneLine = 0.008f;

float Smooth(float edge0, float edge1, float v) {
    float t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// Coverage of a pixel by the side of an edge where the signed distance is negative.
float Inside(float signedDistance) {
    return Clamp01(0.5f - signedDistance);
}

// Brighter or darker by a factor near 1; the final write clamps.
Color Scaled(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

// Noise and scale shared by the layers of one pixel.
struct Texel {
    Vec2 p;
    float patch, detail, grain;
    float unit;  // pixels per world unit
    uint32_t seed;
};

// The theme's ground with darker patches, lighter tufts and a fine grain.
Color Ground(const ThemeLook& look, const Texel& t) {
    Color c = Lerp(look.ground, look.groundDark, Smooth(0.45f, 0.7f, t.patch));
    c = Lerp(c, look.groundLight, Smooth(0.6f, 0.85f, t.detail) * 0.45f);
    int speck = std::max(1, static_cast<int>(t.unit / 100));  // tufts of about half a canvas pixel
    if (Hash01(static_cast<int>(t.p.x) / speck, static_cast<int>(t.p.y) / speck, t.seed + 3) > 0.985f)
        c = Lerp(c, look.groundLight, 0.6f);
    return Scaled(c, 1 + (t.grain - 0.5f) * 0.06f);
}

// A beach or bank along an uneven shore, then water deepening away from it.
Color Water(const ThemeLook& look, const Texel& t, Color under, float shore) {
    float w = shore + (t.detail - 0.5f) * kShoreWobble * t.unit;
    float bank = kShore * t.unit;
    if (w >= bank + 1) return under;
    Color c = Lerp(under, look.shore, Inside((w - bank) / 1.5f));
    if (w >= 0.5f) return c;
    float depth = std::sqrt(Clamp01(-w / (kWaterBand * t.unit)));
    Color water = Lerp(look.shallow, look.deep, depth);
    // Faint ripple lines out in the deeper water, and surf along the shore.
    float phase = (t.p.x * 0.9f + t.p.y * 0.35f) / t.unit * 6.4f + t.detail * 1.4f;
    float ripple = 1 - 4 * std::fabs(phase - std::floor(phase) - 0.5f);  // a triangle wave in -1..1
    water = Lerp(water, look.foam, Smooth(0.8f, 1.0f, ripple) * 0.18f * depth * t.patch);
    water = Lerp(water, look.foam, Inside((-w - kFoam * t.unit) / 1.5f) * 0.85f);
    return Lerp(c, water, Inside(w));
}

// A land road: the ground darkened beside it, a border band, then the textured surface.
Color Road(const ThemeLook& look, const Texel& t, Color under, RoadField::Sample r) {
    float shade = kRoadShade * t.unit;
    if (r.edge > 0 && r.edge < shade)
        under = Darker(under, 0.2f * (1 - r.edge / shade) * (1 - r.edge / shade));
    if (r.edge >= 0.5f) return under;
    float inner = r.edge + kRoadBorder * t.unit;
    Color border = Scaled(look.roadBorder, 1 + (t.grain - 0.5f) * 0.1f);
    // Two worn wheel ruts, 0.42 of the way out from the centre line either side.
    float off = Clamp01(std::fabs(r.across - 0.42f) / 0.16f);
    float rut = (1 - off * off) * (1 - off * off) * (0.4f + 0.6f * t.patch);
    Color surface =
        Scaled(look.roadSurface, 1 + (t.detail - 0.5f) * 0.16f + (t.grain - 0.5f) * 0.08f - 0.08f * rut);
    // Scattered pebbles, light and dark, and a pale kerb where the surface meets the border.
    int pebble = std::max(1, static_cast<int>(t.unit / 60));
    float stone = Hash01(static_cast<int>(t.p.x) / pebble, static_cast<int>(t.p.y) / pebble, t.seed + 5);
    if (stone > 0.993f)
        surface = Lighter(surface, 0.25f);
    else if (stone < 0.006f)
        surface = Darker(surface, 0.2f);
    surface =
        Lerp(surface, Lighter(look.roadSurface, 0.2f), Inside(std::fabs(inner) - 0.01f * t.unit) * 0.5f);
    Color c = Lerp(under, border, Inside(r.edge));
    return Lerp(c, surface, Inside(inner));
}

// A shipping lane: a darker channel between dashed edge lines.
Color Lane(const ThemeLook& look, const Texel& t, Color under, RoadField::Sample s) {
    if (s.edge >= kLaneLine * t.unit + 0.5f) return under;
    Color c = Lerp(under, Darker(look.deep, 0.25f), 0.45f * Inside(s.edge));
    float period = (kLaneDash + kLaneGap) * t.unit;
    if (std::fmod(s.along, period) < kLaneDash * t.unit)
        c = Lerp(c, look.foam, 0.85f * Inside(std::fabs(s.edge) - kLaneLine * t.unit));
    return c;
}

}  // namespace

void PaintSurface(Picture& map, const MapPlan& plan, const ThemeLook& look, uint32_t seed) {
    constexpr int kStripRows = 32;
    float unit = plan.pixelsPerUnit;
    int width = plan.width;
    bool anyLand = false, anySea = false;
    for (const MapRoad& road : plan.roads) (road.sea ? anySea : anyLand) = true;
    RoadField land(width, kStripRows, kRoadShade * unit + 1), sea(width, kStripRows, kLaneLine * unit + 2);
    AreaField water(width, kStripRows, kWaterBand * unit);
    // Three scales, not multiples of each other, so that no lattice shows through.
    ValueNoise patches(width, plan.height, 0.9f * unit, seed);
    ValueNoise middles(width, plan.height, 0.37f * unit, seed + 7);
    ValueNoise details(width, plan.height, 0.12f * unit, seed + 1);
    std::vector<float> patchRow(static_cast<size_t>(width)), middleRow(patchRow), detailRow(patchRow);
    for (int first = 0; first < plan.height; first += kStripRows) {
        land.Clear(first);
        sea.Clear(first);
        for (const MapRoad& road : plan.roads) (road.sea ? sea : land).Add(road.line, road.halfWidth);
        water.Clear(first);
        water.Add(plan.water);
        for (int y = first; y < std::min(first + kStripRows, plan.height); ++y) {
            patches.Row(y, patchRow.data());
            middles.Row(y, middleRow.data());
            details.Row(y, detailRow.data());
            for (int x = 0; x < width; ++x) {
                float patch = patchRow[x] * 0.65f + middleRow[x] * 0.35f;
                float detail = detailRow[x] * 0.65f + middleRow[x] * 0.35f;
                Texel t{{x + 0.5f, y + 0.5f}, patch, detail, Hash01(x, y, seed + 2), unit, seed};
                Color c = Ground(look, t);
                if (!plan.water.empty()) c = Water(look, t, c, water.At(x, y));
                if (anySea) c = Lane(look, t, c, sea.At(x, y));
                if (anyLand) c = Road(look, t, c, land.At(x, y));
                map.At(x, y) = {Byte(c.r), Byte(c.g), Byte(c.b), 255};
            }
        }
    }
}

}  // namespace tf::art
