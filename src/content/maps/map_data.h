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

// How a land that stays in place turns: swinging between angleMin and angleMax (degrees, 0..360),
// or spinning when angleMax is 0 with a speed between the two velocity bounds (degrees a frame).
struct MapLandTurn {
    float rotateVelocityMin = -1.5f;
    float rotateVelocityMax = 1.5f;
    float timeWaitVelocity0 = 1;    // seconds at a standstill and at each end of a swing
    float timeWaitVelocityMax = 4;  // shortest time between two reversals of the spin's pull
    float speedRotate = 0.2f;       // swing step, degrees a frame
    float angleMax = 0;
    float angleMin = 0;
};

// Ground that moves back and forth along a road of `landRoads`, or turns where it stands.
struct MapLand {
    Vec2 position;
    Vec2 size{1.2f, 0.8f};
    bool isMove = false;
    int roadIndex = 0;            // which of the map's landRoads it travels
    float speedMove = 1;          // road points a frame above 1; slower speeds step less often
    float speedRotate = 2;        // heading easing while travelling; the spin's pull
    int directRotateDefault = 0;  // spin direction 1 or -1; anything else picks one
    MapLandTurn turn;
    std::vector<Vec2> buildSpots;  // on the land, from its centre: what is built there rides along
};

// A cart keeps to land roads; birds fly over any road.
enum class PasserKind { Cart, Birds };

// Scenery that crosses once along a random enemy road.
struct MapPasser {
    PasserKind kind = PasserKind::Cart;
    float speedMove = 2;
    float speedRotate = 4;
};

// Where the first-map tutorial looks and points, in field positions (maps that teach only).
struct MapTutorial {
    Vec2 position;                  // the add-firecracker check looks within 2 units of it: near the base
    std::vector<Vec2> putSpots;     // where the placement hand leads, in order (build spots)
    std::vector<Vec2> checkPoints;  // the item lessons' check points; entry 2 the air strike's
    std::vector<Vec2> handDrops;    // where the hand drags the mine and bomb, one past the check point
    float radiusCheckEnemy = 1.2f;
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
    std::vector<std::vector<Vec2>> landRoads;  // the moving-ground road set's roads
    std::vector<MapLand> lands;
    std::vector<MapPasser> passingScenery;
    std::optional<MapTutorial> tutorial;

    // The control points road r actually uses: its holder's when it has one that exists.
    const std::vector<Vec2>& ControlPoints(size_t r) const;
};

}  // namespace tf
