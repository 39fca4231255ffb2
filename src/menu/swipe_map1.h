// Scrolls the Menu's map board with a finger or the mouse: drag, fling and spring back inside its
// limits (swipe_drag.h), plus the mouse wheel, which flings the board as a short swipe would.
// Pointer positions come from the main camera.
#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "presentation/swipe_drag.h"

namespace tf {

class SwipeMap1 : public ComponentT<SwipeMap1, Behaviour> {
  public:
    // --- Scene-set values.
    SwipeAxis swipeAxis = SwipeAxis::Horizontal;
    float speed = 6;   // spring-back rate, per second
    float force = 50;  // pointer movement of the last frame to fling velocity
    // Velocity one wheel notch adds along the axis (wheel up moves the content up / right).
    float wheelForce = 6;
    Handle<GameObject> selectMapObject;                // the content; its Rigidbody2D's drag ends a fling
    Handle<GameObject> posAnchorLeft, posAnchorRight;  // hard limits
    Handle<GameObject> posMoveLeft, posMoveRight;      // soft limits

    // --- Set in code.
    float xFloat = 0, yFloat = 0;
    int touchIndex = 0;

    void Update() override;

  private:
    void Wheel(GameObject& content, const SwipeLimits& limits, float notches) const;

    SwipeState state_;
};

}  // namespace tf
