// How the wave controller chooses roads, road variants and boat templates. A map has D roads,
// each with R curves (the road as designed and its copies) numbered road x R + variant; a road
// is a sea road when roadSeaIndexMin < road x R + 1 < roadSeaIndexMax. Random integers are drawn
// from [a, b) with b excluded; divisions are integer divisions.
#pragma once

#include "platform/core/random.h"

namespace tf {

// The road set of the current map as the wave controller sees it.
struct WaveRoads {
    int roads = 0;     // D
    int variants = 1;  // R
    int seaIndexMin = -10;
    int seaIndexMax = -10;

    // From the enemies' road set of the current map; no roads when there is none.
    static WaveRoads Current();

    bool IsSea(int road) const;
    // The first road that is not a sea road, or -1 when every road is one.
    int FirstLandRoad() const;
    // One of the road's curves, uniformly.
    int RandomCurve(int road, Random& random) const;
};

// The roads used last in the level.
struct RoadMemory {
    static constexpr int kNoSeaRoad = -100;
    int roadLand = 0;
    int roadSea = kNoSeaRoad;
};

// The road a wave of number t (of N) starts on. A wave called with the wave button avoids the
// last land road when it can. Before 3N/4 a sea road drawn for the wave is kept only from wave 2
// on and with probability one half, else the last land road is used. The fallback is always a
// land road when the map has one, so a map whose road 0 is the sea road still falls back to land.
int FirstRoadOfWave(const WaveRoads& roads, RoadMemory& memory, int t, int N, bool isClickWave,
                    Random& random);

// Whether each enemy draws its own road rather than keeping the wave's: late in the map, and
// earlier on later maps.
bool EnemyDrawsOwnRoad(int N, int t, int mapIndex);

// The boat template of a boat released in wave t of N, for `templates` boat templates: 0 (the
// ordinary boat) before 3N/5; later 0 with probability 7/10, else one of the others. Always 0
// when there are no others.
int BoatTemplate(int t, int N, int templates, Random& random);

// The road after a release, once a sea road has been used in the level and the release was a
// boat or the level's money gains exceed 456: from wave 2 on and while the wave's boats number
// fewer than 1.5 t, the sea road with probability 2/3, else the last land road.
int RoadAfterRelease(int road, const RoadMemory& memory, bool wasBoat, int moneyTotal, int t, int boats,
                     Random& random);

}  // namespace tf
