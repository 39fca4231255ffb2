// A map's road set: the roads (children of the road-set object, each with a DrawPath) get
// randomised copies, so that a wave does not move in single file, and every road and copy gets
// its curve, numbered in one flat list that outlives the scene. Road r, variant v (0 the road
// as designed, 1..numberRoadRandom the copies in creation order) has the flat index
// r x (numberRoadRandom + 1) + v.
//
// The flat list holds handles: once its scene is gone an entry reads as empty (empty lists,
// alarm index 5), while a mover that took a curve's lists keeps them valid for as long as it
// holds them.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/single_instance.h"
#include "roads/draw_path.h"
#include "roads/road_curve.h"

namespace tf {

// What tells the two road sets apart.
struct RoadSetRules {
    bool registerAtCreation;  // `instance` is taken at creation, else at the first frame tick
    float epsilonFloor;       // an `epsilon` below this (or not finite) becomes the default
    bool shiftEntryPoint;     // copies shift the first control point too
};

// The algorithm and the per-object state both road sets share.
class RoadSet : public Behaviour {
  public:
    static constexpr int kCopiesPerRoad = 20;
    static constexpr float kDefaultEpsilon = 0.44f;
    static constexpr int kNoSeaIndex = -10;
    static constexpr int kOutOfRangeAlarmIndex = 5;

    int numberRoadRandom = kCopiesPerRoad;  // set to 20 again at level start
    // Largest random shift of a copied control point along x and along y, world units.
    float epsilon = kDefaultEpsilon;
    // One group per road, "Road0", "Road1", ...: the road, then its copies.
    std::vector<Handle<GameObject>> roadParent_Lis;
    // Flat index of the first sea curve, and of the last one after it; kNoSeaIndex if none.
    int roadSeaIndexMin = kNoSeaIndex;
    int roadSeaIndexMax = kNoSeaIndex;
    // Every curve is built: followers may read the lists.
    bool roadsBuilt = false;

  protected:
    // The level start: copies the roads, builds every curve into `curves` (cleared first) and
    // hides the road-set object.
    void BuildRoads(const RoadSetRules& rules, std::vector<Handle<DrawPath>>& curves);

  private:
    void CreateRandomRoads(const RoadSetRules& rules);
    void CopyRoad(GameObject& group, GameObject& road, const RoadSetRules& rules);
    void BuildCurves(std::vector<Handle<DrawPath>>& curves);
};

// Entry i of a flat list: its lists (shared) and alarm index. An index out of range (negative
// included), or an entry whose road is gone, gives new empty lists and kOutOfRangeAlarmIndex.
RoadPoints CurvePoints(const std::vector<Handle<DrawPath>>& curves, int i);
RoadAngles CurveAngles(const std::vector<Handle<DrawPath>>& curves, int i);
int CurveAlarmIndex(const std::vector<Handle<DrawPath>>& curves, int i);

// A road-set class with its own `instance` and flat list; `Self::kRules` says how it differs.
template <class Self>
class RoadSetT : public ComponentT<Self, RoadSet> {
  public:
    // The road set of the current map; empty once its scene is gone.
    static inline Handle<Self> instance;
    // Every curve of the current map in flat order, rebuilt at each level start.
    static inline std::vector<Handle<DrawPath>> drawPathScript_Lis;

    static RoadPoints GetPointOnRoad(int i) { return CurvePoints(drawPathScript_Lis, i); }
    static RoadAngles GetRotateZ(int i) { return CurveAngles(drawPathScript_Lis, i); }
    static int GetAlarmIndex(int i) { return CurveAlarmIndex(drawPathScript_Lis, i); }
    // The current map's road set has built its curves. Until then the flat list is empty, or still
    // that of the level before: a follower waits rather than read it.
    static bool Ready() { return instance && instance->roadsBuilt; }

    void Awake() override {
        if (Self::kRules.registerAtCreation) ClaimInstance(instance, static_cast<Self*>(this));
    }
    // The level start, on the first frame tick: every object of the map exists by then.
    void Start() override {
        if (!Self::kRules.registerAtCreation) ClaimInstance(instance, static_cast<Self*>(this));
        this->BuildRoads(Self::kRules, drawPathScript_Lis);
    }
};

}  // namespace tf
