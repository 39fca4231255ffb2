// One road of a map (or one of its randomised copies). Its control points are the children of a
// shared holder, or else its own children; DrawPathNew turns them into the evenly spaced
// positions a mover steps through, the heading at each and the near-base index.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "roads/road_curve.h"

namespace tf {

class DrawPath : public ComponentT<DrawPath> {
  public:
    // --- Scene-set.
    bool isSea = false;  // a sea road, for boats
    float smoothPointMove = kRoadSpacing;
    // Holder of the control points when several roads share them; used when it has two or more
    // children.
    Handle<GameObject> tranPosInRoundParent;

    // --- Built by DrawPathNew.
    std::vector<Vec3> lisPointMove;  // raw curve samples
    RoadPoints lisPointSmooth = EmptyRoadPoints();
    RoadAngles lisAngle = EmptyRoadAngles();  // heading at each position, degrees
    int alarmIndex = 0;

    // Builds the lists from the current control points. Problems with them are logged as errors
    // naming this road; such a road may end up with empty lists, never with a crash or a hang.
    void DrawPathNew();

    // The lists themselves (shared, never copied); callers never change them.
    const RoadPoints& pointMoves_Lis() const { return lisPointSmooth; }
    const RoadAngles& angleZ_Lis() const { return lisAngle; }

    // World positions of the control points: the holder's children when it has at least two,
    // else ChildsToPosArray().
    std::vector<Vec3> PosArray();
    // World positions of this road's children in child order. A road with at most one child
    // first gets two more, "Point1" and "Point2", at the world origin.
    std::vector<Vec3> ChildsToPosArray();
};

}  // namespace tf
