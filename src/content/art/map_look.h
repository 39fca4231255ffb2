// What a level's background shows: terrain, roads, water, build spots, and the seed of the
// decorations scattered between them. Everything is in world units.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/camera.h"
#include "platform/core/math.h"

namespace tf {

enum class TerrainTheme { Grass, Desert, Snow, Night };

struct RoadLook {
    // The road's centre line, start to end (the road curve's positions serve as they are).
    std::vector<Vec2> points;
    // Across the road, its border included.
    float width = 0.5f;
    // A shipping lane: drawn as a marked lane on water, with water of its own around it.
    bool sea = false;
};

struct MapLook {
    // The part of the world the picture covers; place the picture at the rect's centre.
    Rect world{-5.12f, -2.4f, 10.24f, 4.8f};
    float pixelsPerUnit = 200;
    TerrainTheme theme = TerrainTheme::Grass;
    std::vector<RoadLook> roads;
    // Lakes and seas: closed outlines (three points or more); their corners are rounded and
    // their shores made uneven.
    std::vector<std::vector<Vec2>> water;
    // Centres of the build spots, drawn as paved square pads of side buildSpotSize.
    std::vector<Vec2> buildSpots;
    float buildSpotSize = 0.5f;
    // Trees, rocks and houses are placed by this seed, clear of roads, water and spots;
    // density 0 places none, 1 the usual amount.
    uint32_t seed = 1;
    float decorationDensity = 1;
};

}  // namespace tf
