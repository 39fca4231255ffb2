/*
 * Turns the current map's road figures and random draws into the choices of a wave's release.
 * FirstRoadOfWave opens the wave and RoadAfterRelease picks the road after each release, both
 * leaning on the RoadMemory the caller keeps between them.
 */
#include "enemies/wave_roads.h"

#include "roads/round_controller.h"

namespace tf {

WaveRoads WaveRoads::Current() {
    WaveRoads r;
    const RoundController* set = RoundController::instance.Get();
    if (!set) return r;
    r.roads = static_cast<int>(set->roadParent_Lis.size());
    r.variants = set->numberRoadRandom + 1;
    r.seaIndexMin = set->roadSeaIndexMin;
    r.seaIndexMax = set->roadSeaIndexMax;
    return r;
}

bool WaveRoads::IsSea(int road) const {
    // Both bounds are exclusive: with 3 variants road 2 gives 7, a sea road for bounds 6 and 10.
    // The equal default bounds make no road a sea road.
    const long long first = static_cast<long long>(road) * variants + 1;
    return seaIndexMin < first && first < seaIndexMax;
}

int WaveRoads::FirstLandRoad() const {
    for (int r = 0; r < roads; ++r)
        if (!IsSea(r)) return r;
    return -1;
}

int WaveRoads::RandomCurve(int road, Random& random) const {
    return random.Range(road * variants, road * variants + variants);
}

int FirstRoadOfWave(const WaveRoads& roads, RoadMemory& memory, int t, int N, bool isClickWave,
                    Random& random) {
    // Runs before any draw because roadLand is the fallback below, and its initial 0 may be a sea
    // road.
    if (roads.IsSea(memory.roadLand) && roads.FirstLandRoad() >= 0) memory.roadLand = roads.FirstLandRoad();
    int road = random.Range(0, roads.roads);
    // The second draw leaves out the drawn road: a road above 0 moves to a lower one, road 0 to a
    // higher one.
    if (isClickWave && roads.roads > 1 && road == memory.roadLand)
        road = road > 0 ? random.Range(0, road) : random.Range(1, roads.roads);
    if (t < N * 3 / 4) {
        if (roads.IsSea(road)) {
            road = (t > 1 && random.Range(0, 2) == 1) ? road : memory.roadLand;
            memory.roadSea = road;
        } else {
            memory.roadLand = road;
        }
    }
    return road;
}

bool EnemyDrawsOwnRoad(int N, int t, int mapIndex) {
    // With N = 20 enemies draw their own road from wave 16, past map 12 from wave 11, past map 28
    // from wave 6, past map 40 from wave 4.
    return N * 3 / 4 < t || (mapIndex > 12 && N * 2 / 4 < t) || (mapIndex > 28 && N / 4 < t) ||
           (mapIndex > 40 && N / 6 < t) || mapIndex >= 50;
}

int BoatTemplate(int t, int N, int templates, Random& random) {
    if (t < N * 3 / 5) return 0;
    if (random.Range(0, 10) >= 3 || templates < 2) return 0;
    return random.Range(1, templates);
}

int RoadAfterRelease(int road, const RoadMemory& memory, bool wasBoat, int moneyTotal, int t, int boats,
                     Random& random) {
    if (memory.roadSea == RoadMemory::kNoSeaRoad || !(wasBoat || moneyTotal > 456)) return road;
    // The float product keeps the half: in wave 3 the limit is 4.5, so 4 boats still pass and 5 do
    // not.
    if (t > 1 && static_cast<float>(t) * 1.5f > static_cast<float>(boats))
        return random.Range(0, 3) != 0 ? memory.roadSea : memory.roadLand;
    return memory.roadLand;
}

}  // namespace tf
