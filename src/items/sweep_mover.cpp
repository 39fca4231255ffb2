/*
 * Moves a wall to its target by a fixed step per tick, scaled by game speed, and hides it on
 * arrival or when the target is gone.
 */
#include "items/sweep_mover.h"

#include "platform/core/world.h"

namespace tf {

void SweepMover::Awake() {
    speedMove /= 100;
}

void SweepMover::Update() {
    const GameObject* target = tra_PosTarget.Get();
    if (!target) {
        gameObject()->SetActive(false);
        return;
    }
    const Vec3 from = gameObject()->position();
    const Vec3 to = target->position();
    const float left = Distance2D(from, to);
    const float step = speedMove * gameObject()->world()->time().timeScale();
    // Landing exactly on the target prevents overshoot and keeps a distance of 0 out of the
    // division.
    if (left <= step) {
        gameObject()->SetPosition(to);
    } else {
        gameObject()->SetPosition(from + (to - from) * (step / left));
    }
    if (Distance2D(gameObject()->position(), to) < kArrived) gameObject()->SetActive(false);
}

}  // namespace tf
