/*
 * Works out the map rectangle and the largest view size from one corner marker, and keeps the
 * camera's centre within them. Awake has to run before the corners or maxZoomSize are used, which
 * is why ZoomCamera calls it first in its own Awake. Centre and SetCentre work in local
 * coordinates, while WorldAt gives world ones. Without a camera, the getters fall back to defaults
 * and the setters do nothing.
 */
#include "camera/zoom_pan_base.h"

#include <cmath>
#include <string>

#include "camera/camera_limits.h"
#include "content/maps/map_field.h"
#include "platform/core/log.h"

namespace tf {

void ZoomPanBase::Awake() {
    // Remembered because SetCentre writes this z back with every move.
    if (GameObject* cam = CameraObject()) zCameraDefault = cam->localPosition().z;
    if (const GameObject* corner = rectCorner.Get()) {
        pos1 = corner->position().xy();
    } else {
        log::Error(gameObject()->name() +
                   ": no rectangle corner for the camera; the view keeps to the field instead");
        pos1 = {-kFieldHalfWidth, -kFieldHalfHeight};
    }
    // A corner that is not finite would spread into the other three and into maxZoomSize.
    if (!(std::isfinite(pos1.x) && std::isfinite(pos1.y))) pos1 = {-kFieldHalfWidth, -kFieldHalfHeight};
    // The other corners mirror the first: (-4, -2) gives pos3 (4, 2), pos2 (-4, 2) and pos4 (4,
    // -2).
    pos3 = -pos1;
    pos2 = {pos1.x, pos3.y};
    pos4 = {pos3.x, pos1.y};
    // Comes last, as it reads pos1 through HalfSize.
    maxZoomSize = GetOrthographicSizeMax();
}

float ZoomPanBase::Aspect() const {
    const Camera* cam = FieldCamera();
    return UsableAspect(cam ? cam->aspect() : 0, kDesignAspect);
}

float ZoomPanBase::GetOrthographicSizeMax() const {
    return MaxOrthographicSize(HalfSize(), Aspect());
}

GameObject* ZoomPanBase::CameraObject() const {
    const Camera* cam = FieldCamera();
    return cam ? cam->gameObject() : nullptr;
}

Vec2 ZoomPanBase::Centre() const {
    const GameObject* cam = CameraObject();
    return cam ? cam->localPosition().xy() : Vec2{};
}

void ZoomPanBase::SetCentre(Vec2 c) {
    if (GameObject* cam = CameraObject()) cam->SetLocalPosition({c.x, c.y, zCameraDefault});
}

Vec3 ZoomPanBase::WorldAt(Vec2 screen) const {
    const Camera* cam = FieldCamera();
    return cam ? cam->ScreenToWorld(screen) : Vec3{};
}

void ZoomPanBase::PosCameraCanUse1() {
    const Camera* cam = FieldCamera();
    GameObject* obj = CameraObject();
    if (!cam || !obj) return;
    const Vec2 c = ClampOneAxis(Centre(), HalfSize(), cam->orthographicSize, Aspect());
    obj->SetLocalPosition({c.x, c.y, obj->localPosition().z});
}

void ZoomPanBase::ClampCamera() {
    PosCameraCanUse1();
    PosCameraCanUse1();
}

std::optional<Vec3> ZoomPanBase::GetPosCameraCanUse() const {
    const Camera* cam = FieldCamera();
    if (!cam) return std::nullopt;
    const std::optional<Vec2> c = ClampedCentre(Centre(), HalfSize(), cam->orthographicSize, Aspect());
    // An empty result leaves callers free to place the centre themselves, so they clamp again
    // afterwards.
    if (!c) return std::nullopt;
    return Vec3{c->x, c->y, zCameraDefault};
}

}  // namespace tf
