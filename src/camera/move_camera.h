// The play-field camera's pan: a finger (or the left mouse button) drags the map, keeping the
// grabbed world point under it, once it has moved more than 24 x epsilon (0.24 units) from where
// it went down, so a tap stays a tap. A press on a button or on a firecracker grabs nothing.
// When the number of fingers changes the pan grabs again, so lifting one finger of a pinch does
// not make the view jump. On the desktop the right or middle button drags from anywhere at once,
// and the arrow keys pan.
#pragma once

#include "camera/zoom_pan_base.h"
#include "platform/input/input.h"

namespace tf {

class MoveCamera : public ComponentT<MoveCamera, ZoomPanBase> {
  public:
    // How far the pointer must go before a pan starts, in multiples of epsilon.
    static constexpr float kStartDistanceEpsilons = 24;

    // --- Set in code.
    Vec3 positionMouseDown{};   // the world point grabbed
    int touchCount = 0;         // touches seen at the last grab
    bool isMoveCamera = false;  // a pan is in progress

    // One frame of the primary pointer's pan.
    void MoveCam(const Input& input);
    // One frame of the right or middle button's pan.
    void DragWithSecondButton(const Input& input);
    // Moves the view by `delta` world units, within bounds.
    void PanBy(Vec2 delta);
    // Forgets any grab (the controller stopped handing over input).
    void Release();

  private:
    // A press that lands on nothing a tap would act on: no button, no firecracker.
    bool OnEmptyGround(Vec2 screen) const;
    void FollowGrab(Vec3 grabbed, Vec2 screen);

    bool armed_ = false;  // the press may become a pan
    bool secondGrab_ = false;
    Vec3 secondGrabbed_{};
};

}  // namespace tf
