/*
 * Turns pointer drags and pan steps into camera positions. In MoveCam a press records a world
 * point and may arm the pan, enough movement starts it, and the release clears it.
 * DragWithSecondButton keeps a grab of its own and has no distance to cover first. Both move the
 * view through FollowGrab, and they and PanBy stop a running zoom beforehand, since the zoom also
 * sets the camera's centre.
 */
#include "camera/move_camera.h"

#include "camera/zoom_camera.h"
#include "firecrackers/firecracker_template.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"

namespace tf {

bool MoveCamera::OnEmptyGround(Vec2 screen) const {
    Physics* physics = Physics::Current();
    const Camera* field = FieldCamera();
    if (!physics || !field) return true;
    for (const Camera* cam : Camera::LiveCameras())
        if (cam != field && physics->Pick(*cam, screen)) return false;
    const Collider2D* hit = physics->Pick(*field, screen);
    if (!hit || !hit->gameObject()) return true;
    World* world = gameObject()->world();
    // An unknown layer name gives a negative number here, and then whatever the field camera hits
    // counts as empty ground.
    const int placed = world ? world->layers().NameToLayer(kFirecrackerLayerName) : -1;
    return placed < 0 || hit->gameObject()->layer() != placed;
}

void MoveCamera::FollowGrab(Vec3 grabbed, Vec2 screen) {
    // A view that is out of bounds is put back inside first; the drag itself applies only from
    // within bounds.
    if (const std::optional<Vec3> clamped = GetPosCameraCanUse()) {
        SetCentre(clamped->xy());
    } else {
        const Vec3 under = WorldAt(screen);
        // The camera moves against the drift: grabbed at x = 1 with x = 1.5 now under the pointer,
        // the centre goes 0.5 left and x = 1 is under it again.
        SetCentre(Centre() - (under.xy() - grabbed.xy()));
    }
    ClampCamera();
}

void MoveCamera::MoveCam(const Input& input) {
    const int touches = input.touchCount();
    const Vec2 screen = input.mousePosition();
    if (input.GetMouseButtonDown() || (touches > 0 && touches != touchCount)) {
        // Only a real press decides this; a mere change in the number of fingers grabs a new point
        // but keeps the earlier decision.
        if (input.GetMouseButtonDown()) armed_ = OnEmptyGround(screen);
        touchCount = touches;
        positionMouseDown = WorldAt(screen);
        isMoveCamera = false;
    }
    if (touches > 1) return;  // the pinch has the fingers
    if (input.GetMouseButton() && armed_) {
        if (!isMoveCamera) {
            if (Distance2D(WorldAt(screen), positionMouseDown) > kStartDistanceEpsilons * epsilon) {
                isMoveCamera = true;
                // Grabbing again here keeps the view from jumping by the distance already covered
                // to pass the threshold.
                positionMouseDown = WorldAt(screen);
            }
        } else {
            if (ZoomCamera* zoom = ZoomCamera::instance.Get()) zoom->StopIEZoom();
            FollowGrab(positionMouseDown, screen);
        }
    }
    if (input.GetMouseButtonUp()) {
        isMoveCamera = false;
        armed_ = false;
    }
    ClampCamera();
}

void MoveCamera::DragWithSecondButton(const Input& input) {
    const Vec2 screen = input.mousePosition();
    if (input.GetSecondButtonDown()) {
        secondGrab_ = true;
        secondGrabbed_ = WorldAt(screen);
    }
    if (!input.GetSecondButton()) {
        secondGrab_ = false;
        return;
    }
    if (!secondGrab_) return;
    if (ZoomCamera* zoom = ZoomCamera::instance.Get()) zoom->StopIEZoom();
    FollowGrab(secondGrabbed_, screen);
}

void MoveCamera::PanBy(Vec2 delta) {
    if (delta.x == 0 && delta.y == 0) return;
    if (ZoomCamera* zoom = ZoomCamera::instance.Get()) zoom->StopIEZoom();
    SetCentre(Centre() + delta);
    ClampCamera();
}

void MoveCamera::Release() {
    isMoveCamera = false;
    armed_ = false;
    secondGrab_ = false;
}

}  // namespace tf
