// The air strike's drag carrier: a target marker that follows the finger (no ground check). On a
// release far enough from where it first stood it calls its completion, then sends its plane:
// the plane enters at the edge of the map on the far side of the target, turned to fly straight
// over it, and the carrier goes.
#pragma once

#include "items/drag_carrier.h"

namespace tf {

class Random;

class AirStrikeCarrier : public ComponentT<AirStrikeCarrier, DragCarrier> {
  public:
    // --- Scene-set values.
    Handle<GameObject> fireCreackObject;  // the plane, an inactive child
    float mapBackgroundHeigh = 5.12f;     // the map edge's distance from the centre, either axis

    // Where the plane enters for `target`: on the edge, in the quadrant opposite the target, at
    // a random place along that edge. A target on an axis counts as on its negative side.
    static Vec3 PosFlightAppear(Vec3 target, float edge, Random& random);
    // The plane's picture points along its local up axis.
    static float HeadingTowards(Vec3 from, Vec3 to);

  protected:
    void Drop() override;
};

}  // namespace tf
