// One map as its data file describes it: the roads, the build spots, the wave table and the
// rest of what the map template is built from. Positions are world units around the origin.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/art/map_look.h"
#include "content/maps/map_field.h"
#include "content/maps/wave_table.h"
#include "platform/core/math.h"

namespace tf {

struct MapRoad {
    std::vector<Vec2> points;  // the entry point first, the base last
    bool isSea = false;
    int holder = -1;  // index into MapData::holders (its points replace the road's own); -1 none
};

// A covered stretch of road: enemies inside it are underground and cannot be targeted.
struct MapSubway {
    Vec2 center;
    Vec2 size{1, 0.6f};
};

struct MapNight {
    bool isStartNight = true;
    float speedColor = 0.01f;  // alpha per frame
};

// How the background is drawn (the roads and build spots are taken from the map itself).
struct MapScenery {
    TerrainTheme theme = TerrainTheme::Grass;
    uint32_t seed = 1;
    float decorationDensity = 1;
    std::vector<std::vector<Vec2>> water;  // closed outlines
};

struct MapData {
    std::string title;
    // Half the width and height of the rectangle round the origin that the art fills and the
    // camera never looks past.
    Vec2 cameraRect{kCameraRectHalfWidth, kCameraRectHalfHeight};
    float epsilon = 0.3f;
    std::vector<MapRoad> roads;
    std::vector<std::vector<Vec2>> holders;  // control points shared by several roads
    std::vector<Vec2> buildSpots;            // centres
    WaveTable waves;
    int setMoney = 200;
    int timeNextWave = 8;
    bool isTurnAutomatic = true;
    bool isMapBonus = false;
    std::optional<MapNight> night;
    std::vector<MapSubway> subways;
    MapScenery scenery;

    // The control points road r actually uses: its holder's when it has one that exists.
    const std::vector<Vec2>& ControlPoints(size_t r) const;
};

}  // namespace tf
