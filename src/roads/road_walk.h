// What the followers of a road's point list (arrows, moving ground, passing scenery) share: the
// pace they step through the points at, and the eased turn towards the road's heading.
#pragma once

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"

namespace tf {

// Game seconds of one step at full pace: a frame, frozen while paused.
inline constexpr float kFrameTickSeconds = 0.001f;

// `step` road points at a time, `waitSeconds` of game time between two steps.
struct RoadPace {
    int step = 1;
    float waitSeconds = kFrameTickSeconds;
};

// A speed above 1 (or of 1 with `wholeStepsAtOne`) moves its whole part in points each frame; a
// slower one moves a point every 0.01 / speed seconds. A speed that is not a positive number
// gets a point a second: never a division by zero.
RoadPace PaceOf(float speed, bool wholeStepsAtOne);

// Turns `obj` a part `rate` x `deltaTime` of the way from its z angle towards `goalDeg`.
void TurnTowards(GameObject& obj, float goalDeg, float rate, float deltaTime);

// A follower that sets off along a road at a speed (the moving ground, the passing scenery).
class RoadTraveller : public Behaviour {
  public:
    static constexpr float kSlowestSpeed = 0.01f;  // below it a follower stands

    // Sets off again at `speed` (on a newly picked road); below kSlowestSpeed it stops where it
    // is. The same speed again changes nothing.
    void SetSpeed(float speed);
    float speed() const { return speedOld_; }

  protected:
    virtual Task Travel(float speed) = 0;

  private:
    Coroutine travel_;
    float speedOld_ = 0;
};

}  // namespace tf
