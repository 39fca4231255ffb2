// Ground that moves or turns: a raft, a ferry or a turntable. A moving land travels back and forth
// for ever along a road of the map's moving-ground road set, pausing two seconds at each end; a
// land that stays turns about its own axis, swinging between two angles or spinning with a speed
// that swells, ebbs and passes through a standstill. Build spots on a land are its children, and
// what is built there is carried: it keeps its place on the land as the land moves and turns.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/coroutine.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "roads/road_curve.h"
#include "roads/road_walk.h"

namespace tf {

// How a land that stays in place turns.
struct LandTurn {
    float rotateVelocityMin = 0;  // spin speed bounds, degrees a frame
    float rotateVelocityMax = 0;
    float timeWaitVelocity0 = 0;    // seconds at a standstill and at each end of a swing
    float timeWaitVelocityMax = 0;  // shortest time between two reversals of the spin's pull
    float speedRotate = 0.01f;      // swing step, degrees a frame
    float angleMax = 0;             // swing limits, 0..360; an angleMax of 0 spins instead
    float angleMin = 0;
    // Shadows kept where they are while the land turns (either may be empty).
    Vec3 pos_Shadow1{}, pos_Shadow2{};
    Handle<GameObject> objShadow1, objShadow2;

    // Where a swing turns back up: angleMin, or twice the step if that is larger. Below it a swing
    // waits timeWaitVelocity0 before every step, so a land starts its swing at or above it.
    float SwingLowest() const { return std::max(angleMin, 2 * speedRotate); }
};

class MovingLand : public ComponentT<MovingLand, RoadTraveller> {
  public:
    static constexpr float kEndPauseSeconds = 2;

    // --- Scene-set.
    int roadIndex = 0;            // which road of the moving-ground road set
    bool isMove = false;          // travels; otherwise turns in place
    float speedMove = 1;          // road points a frame above 1; slower speeds step less often
    float speedRotate = 1;        // easing of the heading while travelling; the spin's pull
    int directRotateDefault = 0;  // spin direction: 1 or -1, anything else picks one
    LandTurn rotateLand;

    void Start() override;
    // `rider` (a firecracker built on one of the land's spots) keeps its place on the land from now
    // on; it stays where the game keeps its kind and turns only as it aims.
    void Carry(GameObject& rider);

  protected:
    // Back and forth for ever along a newly picked variant of its road.
    Task Travel(float speed) override;

  private:
    Task MoveByList(RoadPoints points, RoadAngles angles, float speed);
    Task Swing();
    Task Spin();
    void HoldShadows();
    void MoveRiders();

    struct Rider {
        Handle<GameObject> object;
        Vec2 offset;  // in the land's own frame
    };
    std::vector<Rider> riders_;
};

}  // namespace tf
