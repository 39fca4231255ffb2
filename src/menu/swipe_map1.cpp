/*
 * Passes the pointer, the limits and the saved swipe state to DragContent each frame, then lets
 * the wheel add velocity. The public xFloat, yFloat and touchIndex hold the state between frames:
 * Update copies them into state_ before the drag and back out after it, so a change made to them
 * from outside takes effect on the next frame.
 */
#include "menu/swipe_map1.h"

#include "platform/core/camera.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace tf {

void SwipeMap1::Update() {
    GameObject* content = selectMapObject.Get();
    const Input* input = Input::Current();
    const Camera* camera = MainCameraOf(*gameObject());
    if (!content || !input || !camera) return;

    const SwipeLimits limits{posAnchorLeft.Get(), posAnchorRight.Get(), posMoveLeft.Get(),
                             posMoveRight.Get()};
    // A reference, so the write-back below lands in the field of the active axis and leaves the
    // other alone.
    float& offset = swipeAxis == SwipeAxis::Horizontal ? xFloat : yFloat;
    state_.offset = offset;
    state_.touchIndex = touchIndex;
    // This frame's share of the spring-back: at 60 frames a second and speed 6 it is 6 / 60 = 0.1.
    const float spring = gameObject()->world()->time().deltaTime() * speed;
    DragContent(*content, swipeAxis, limits, SwipePointer::Read(*input, *camera), spring, force, state_);
    offset = state_.offset;
    touchIndex = state_.touchIndex;

    if (input->wheelDelta() != 0 && !input->GetMouseButton()) Wheel(*content, limits, input->wheelDelta());
}

void SwipeMap1::Wheel(GameObject& content, const SwipeLimits& limits, float notches) const {
    auto* body = content.GetComponent<Rigidbody2D>();
    // The limits must be complete before the hard ones are dereferenced below.
    if (!body || !limits.complete()) return;
    const float c = AxisOf(content.position(), swipeAxis);
    if (c <= AxisOf(limits.hardLow->position(), swipeAxis) ||
        c >= AxisOf(limits.hardHigh->position(), swipeAxis))
        return;
    // Added to the present velocity, so notches build up: two at wheelForce 6 add 12.
    const float push = notches * wheelForce;
    body->SetVelocity(body->velocity() +
                      (swipeAxis == SwipeAxis::Horizontal ? Vec2{push, 0} : Vec2{0, push}));
}

}  // namespace tf
