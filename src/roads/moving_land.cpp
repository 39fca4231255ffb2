/*
 * Drives a piece of ground by one of three endless coroutines and drags along whatever stands on
 * it. Start chooses between them: isMove leads to travelling along a road, otherwise an angleMax
 * of 0 means Spin and anything else Swing. Each motion first changes the land's position or
 * rotation and then calls MoveRiders, which places the riders from the offsets that Carry stored.
 * A new kind of motion has to keep that order, or riders trail a step behind.
 */
#include "roads/moving_land.h"

#include <cmath>

#include "platform/core/trace.h"
#include "platform/core/world.h"
#include "roads/road_walk.h"
#include "roads/round_controller.h"
#include "roads/round_controller_firecracker.h"

namespace tf {

void MovingLand::Start() {
    TF_TRACE("followerSpawned", {"kind", "land"});
    if (isMove)
        SetSpeed(speedMove);
    else if (rotateLand.angleMax == 0)
        StartCoroutine(Spin());
    else
        StartCoroutine(Swing());
}

namespace {
Vec2 Turned(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kDeg2Rad), s = std::sin(degrees * kDeg2Rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// The offset is turned back by the land's rotation, making it independent of the current angle.
// With the land at 90 degrees, a rider 2 above its centre is stored as (2, 0); at 180 degrees
// MoveRiders puts it 2 to the left. Carrying the same rider twice adds a second entry, and the
// later one decides its place.
void MovingLand::Carry(GameObject& rider) {
    const GameObject& self = *gameObject();
    riders_.push_back({&rider, Turned(rider.position().xy() - self.position().xy(), -self.rotation())});
}

void MovingLand::MoveRiders() {
    const GameObject& self = *gameObject();
    // Riders destroyed since the last step go first, because the loop dereferences every handle.
    std::erase_if(riders_, [](const Rider& r) { return !r.object; });
    for (const Rider& r : riders_) {
        GameObject& rider = *r.object;
        const Vec2 at = self.position().xy() + Turned(r.offset, self.rotation());
        rider.SetPosition({at.x, at.y, rider.position().z});
    }
}

Task MovingLand::Travel(float speed) {
    // At creation the moving-ground road set has not built its curves yet (its lists are empty,
    // or still those of the level before): the road is picked once they exist.
    co_await WaitUntil([] { return RoundControllerFirecracker::Ready(); });
    const int variants = RoundController::kCopiesPerRoad + 1;
    // Curves are numbered in blocks, one block per road. With three curves to a block, road 2
    // would own 6, 7 and 8.
    const int road = gameObject()->world()->random().Range(roadIndex * variants, (roadIndex + 1) * variants);
    co_await MoveByList(RoundControllerFirecracker::GetPointOnRoad(road),
                        RoundControllerFirecracker::GetRotateZ(road), speed);
}

Task MovingLand::MoveByList(RoadPoints points, RoadAngles angles, float speed) {
    // The shorter list sets the limit, so one index is valid in both.
    const int count = static_cast<int>(std::min(points->size(), angles->size()));
    const RoadPace pace = PaceOf(speed, false);
    auto placeAt = [&](int i) {
        GameObject& self = *gameObject();
        self.SetPosition((*points)[static_cast<size_t>(i)]);
        TurnTowards(self, (*angles)[static_cast<size_t>(i)], speedRotate, self.world()->time().deltaTime());
        MoveRiders();
    };
    co_await WaitSeconds(kEndPauseSeconds);
    for (;;) {
        for (int i = 0; i < count; i += pace.step) {
            placeAt(i);
            co_await WaitSeconds(pace.waitSeconds);
        }
        // The pauses also make the endless loop suspend when the lists are empty and neither inner
        // loop runs.
        co_await WaitSeconds(kEndPauseSeconds);
        // Stops short of point 0 because the next outward run begins there.
        for (int i = count - 1; i > 0; i -= pace.step) {
            placeAt(i);
            co_await WaitSeconds(pace.waitSeconds);
        }
        co_await WaitSeconds(kEndPauseSeconds);
    }
}

void MovingLand::HoldShadows() {
    if (GameObject* shadow = rotateLand.objShadow1.Get()) shadow->SetPosition(rotateLand.pos_Shadow1);
    if (GameObject* shadow = rotateLand.objShadow2.Get()) shadow->SetPosition(rotateLand.pos_Shadow2);
}

Task MovingLand::Swing() {
    const LandTurn& turn = rotateLand;
    const float step = turn.speedRotate;
    // The step and the lower limit are read once, so later changes to them do not reach a running
    // swing, while angleMax is read on every pass. With angleMin 0 and a step of 0.01 the limit is
    // 0.02, which turns the land back before it reaches zero.
    const float lowest = turn.SwingLowest();
    float direction = 1;
    co_await WaitSeconds(turn.timeWaitVelocity0);
    for (;;) {
        HoldShadows();
        const float z = NormalizeAngle(gameObject()->localRotation());
        if (z > turn.angleMax) {
            direction = -1;
            co_await WaitSeconds(turn.timeWaitVelocity0);
        } else if (z < lowest) {
            direction = 1;
            co_await WaitSeconds(turn.timeWaitVelocity0);
        }
        GameObject& self = *gameObject();
        // Scaling by the time scale makes the step zero while the game is paused.
        self.SetLocalRotation(self.localRotation() + step * direction * self.world()->time().timeScale());
        MoveRiders();
        co_await WaitSeconds(kFrameTickSeconds);
    }
}

Task MovingLand::Spin() {
    const LandTurn& turn = rotateLand;
    float velocity = 0, reversal = 0, clock = 0;
    // A set direction draws no random number, so a map's other random choices stay as they were.
    float direction = static_cast<float>(directRotateDefault);
    if (directRotateDefault != 1 && directRotateDefault != -1)
        direction = gameObject()->world()->random().Range(0, 100) < 50 ? 1.0f : -1.0f;
    co_await WaitSeconds(turn.timeWaitVelocity0);
    reversal = turn.timeWaitVelocityMax;
    for (;;) {
        HoldShadows();
        const float dt = gameObject()->world()->time().deltaTime();
        // Only the current frame's time is added per pass, so rests at a standstill do not count
        // towards the next reversal.
        clock += dt;
        // Past either bound the speed holds until the clock passes `reversal`; then the pull flips
        // and one nudge moves the speed back towards the range, where the last branch takes over.
        // With a timeWaitVelocityMax of 5, the first flip can come after 5 seconds on this clock
        // and the second after 10.
        if (velocity > turn.rotateVelocityMax) {
            if (clock > reversal) {
                direction = -1;
                reversal += turn.timeWaitVelocityMax;
                velocity -= speedRotate * dt;
            }
        } else if (velocity < turn.rotateVelocityMin) {
            if (clock > reversal) {
                direction = 1;
                reversal += turn.timeWaitVelocityMax;
                velocity += speedRotate * dt;
            }
        } else {
            velocity += speedRotate * direction * dt;
        }
        // Passing through a standstill: the turntable rests a moment before it turns the other way.
        if (std::fabs(velocity) <= speedRotate * dt) co_await WaitSeconds(turn.timeWaitVelocity0);
        GameObject& self = *gameObject();
        self.SetLocalRotation(self.localRotation() + velocity * self.world()->time().timeScale());
        MoveRiders();
        co_await WaitSeconds(kFrameTickSeconds);
    }
}

}  // namespace tf
