/*
 * Moves a strip of content along one axis, one call per frame. DragContent records the pointer's
 * movement in the caller's SwipeState, then moves the content with a held pointer or pulls it
 * towards a soft limit, clamps it to the hard limits and on release sets the body's velocity. The
 * caller must pass the same state each frame, since the offset and the fling draw on earlier
 * frames.
 */
#include "presentation/swipe_drag.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace tf {

float AxisOf(Vec3 v, SwipeAxis axis) {
    return axis == SwipeAxis::Horizontal ? v.x : v.y;
}

Vec3 WithAxis(Vec3 v, SwipeAxis axis, float value) {
    (axis == SwipeAxis::Horizontal ? v.x : v.y) = value;
    return v;
}

SwipePointer SwipePointer::Read(const Input& input, const Camera& camera) {
    SwipePointer p;
    p.world = camera.ScreenToWorld(input.mousePosition());
    p.held = input.GetMouseButton();
    p.pressed = input.GetMouseButtonDown();
    p.released = input.GetMouseButtonUp();
    p.touches = input.touchCount();
    return p;
}

void DragContent(GameObject& content, SwipeAxis axis, const SwipeLimits& limits, const SwipePointer& pointer,
                 float springFactor, float force, SwipeState& state) {
    // The fling takes the pointer's last real movement: a finger usually lifts without moving.
    if (pointer.pressed) {
        state.lastMove = {};
    } else if (pointer.held || pointer.released) {
        const Vec3 move = pointer.world - state.lastPointer;
        if (pointer.held || AxisOf(move, axis) != 0) state.lastMove = move;
    }
    // Recorded before the limits check, so the next movement spans one frame even when limits are
    // missing in this one.
    state.lastPointer = pointer.world;
    if (!limits.complete()) return;

    auto* body = content.GetComponent<Rigidbody2D>();
    const float a = AxisOf(pointer.world, axis);
    const float c = AxisOf(content.position(), axis);
    const float hardLow = AxisOf(limits.hardLow->position(), axis);
    const float hardHigh = AxisOf(limits.hardHigh->position(), axis);
    const bool insideHard = c > hardLow && c < hardHigh;

    // A finger added or lifted must not make the content jump.
    if (pointer.touches != state.touchIndex) {
        state.touchIndex = pointer.touches;
        // With the pointer at 5 and the content at 3 the offset is 2, so content placed at pointer
        // minus offset starts where it already is.
        state.offset = a - c;
    }
    if (pointer.held) {
        if (insideHard) content.SetPosition(WithAxis(content.position(), axis, a - state.offset));
    } else {
        // Renewed while not held, so a press starts from a recent gap even if the touch count
        // stays the same.
        state.offset = a - c;
        const GameObject* spring = c > AxisOf(limits.softHigh->position(), axis)  ? limits.softHigh
                                   : c < AxisOf(limits.softLow->position(), axis) ? limits.softLow
                                                                                  : nullptr;
        if (spring) {
            if (body) body->SetVelocity({});
            content.SetPosition(Lerp(content.position(), spring->position(), springFactor));
        }
    }

    // Read again because the drag or spring may have moved the content; c still holds the position
    // from the start of the call.
    const float now = AxisOf(content.position(), axis);
    // Landing inside the limit rather than on it makes insideHard true next frame, so the content
    // can be dragged again.
    if (now < hardLow)
        content.SetPosition(WithAxis(content.position(), axis, hardLow + kHardLimitInset));
    else if (now > hardHigh)
        content.SetPosition(WithAxis(content.position(), axis, hardHigh - kHardLimitInset));

    // A content held at a hard limit sits kHardLimitInset inside it: that counts as touching the
    // limit, and a release there does not fling it further.
    const bool clearOfHard = c > hardLow + kHardLimitInset && c < hardHigh - kHardLimitInset;
    if (pointer.released && clearOfHard && body) {
        const float v = AxisOf(state.lastMove, axis) * force;
        body->SetVelocity(axis == SwipeAxis::Horizontal ? Vec2{v, 0} : Vec2{0, v});
    }
}

Camera* MainCameraOf(const GameObject& any) {
    World* world = any.world();
    GameObject* holder = world ? world->FindWithTag("MainCamera") : nullptr;
    return holder ? holder->GetComponent<Camera>() : nullptr;
}

}  // namespace tf
