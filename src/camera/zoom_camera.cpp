#include "camera/zoom_camera.h"

#include <algorithm>
#include <cmath>

#include "camera/camera_limits.h"
#include "level/game_controller.h"
#include "platform/core/single_instance.h"
#include "platform/core/trace.h"

namespace tf {

namespace {
// Game seconds between steps of the start zoom: one step a frame, frozen while paused.
constexpr float kStartStepSeconds = 0.0001f;

}  // namespace

void ZoomCamera::Awake() {
    ZoomPanBase::Awake();
    ClaimInstance(instance, this);
    if (isZoomWhenStartGame) zoomStart_ = StartCoroutine(ZoomCameraWhenStart());
}

int ZoomCamera::Map() const {
    const GameController* level = GameController::instance.Get();
    return level ? level->mapIndex : 0;
}

Task ZoomCamera::ZoomCameraWhenStart() {
    co_await WaitSeconds(timeDelayZoomWhenStartGame);
    Camera* cam = FieldCamera();
    if (!cam) co_return;
    // A goal beyond what the rectangle allows is capped, or the zoom would never end.
    float goal = maxZoomSize;
    if (Map() == 1) {
        goal = std::min(kMap1StartSize, maxZoomSize);
        if (GameObject* obj = CameraObject()) {
            const Vec3 p = obj->localPosition();
            obj->SetLocalPosition({0, kMap1StartY, p.z});
        }
    }
    // The size eases towards the largest size; it stops within epsilon of the goal, or once it has
    // gone past it (a large step may jump over the narrow band round the goal).
    const bool widening = cam->orthographicSize < goal;
    while (std::fabs(cam->orthographicSize - goal) > epsilon && (cam->orthographicSize < goal) == widening) {
        cam->orthographicSize = Lerp(cam->orthographicSize, maxZoomSize, speedZoomSmooth / 10);
        ClampCamera();
        co_await WaitSeconds(kStartStepSeconds);
        if (!(cam = FieldCamera())) co_return;
    }
    ClampCamera();
    startZoomEnded = true;
    TF_TRACE("zoomStartEnd", {"size", cam->orthographicSize});
}

void ZoomCamera::Zoom(const Input& input) {
    const Vec2 screen = input.mousePosition();
    const Vec3 anchor = WorldAt(screen);
    if (input.touchCount() == 2) {
        const Touch a = input.GetTouch(0), b = input.GetTouch(1);
        const float before = Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
        const float now = Distance(a.position, b.position);
        const float delta = (before - now) / kPinchPixelsPerStep;
        const bool secondLifting = b.phase == TouchPhase::Ended || b.phase == TouchPhase::Canceled;
        if (delta != 0 && !secondLifting) ZoomAbout(anchor, screen, delta);
    }
    ClampCamera();
}

void ZoomCamera::WheelZoom(float wheel, Vec2 screen) {
    if (wheel == 0 || !std::isfinite(wheel)) return;
    const Camera* cam = FieldCamera();
    if (!cam) return;
    // Notches in quick succession add up: each one moves the goal on, where a pinch frame
    // starts again from the size reached.
    const bool widen = wheel < 0;
    const bool goingOn = zoomSmooth_.running() && smoothWiden_ == widen;
    StartSmoothZoom(widen, WorldAt(screen), screen,
                    GoalFrom(goingOn ? smoothGoal_ : cam->orthographicSize, widen, wheel * kWheelStep));
}

float ZoomCamera::GoalFrom(float size, bool widen, float delta) const {
    const float step = std::fabs(delta) * 3;
    return widen ? std::min(size + step, maxZoomSize) : std::max(size - step, minZoomSize);
}

void ZoomCamera::ZoomAbout(Vec3 anchor, Vec2 screen, float delta) {
    const Camera* cam = FieldCamera();
    if (delta == 0 || !std::isfinite(delta) || !cam) return;
    StartSmoothZoom(delta > 0, anchor, screen, GoalFrom(cam->orthographicSize, delta > 0, delta));
}

void ZoomCamera::StartSmoothZoom(bool widen, Vec3 anchor, Vec2 screen, float goal) {
    StopIEZoom();
    smoothWiden_ = widen;
    smoothGoal_ = goal;
    zoomSmooth_ = StartCoroutine(ZoomCameraTypeSmooth(widen, anchor, screen, goal));
}

void ZoomCamera::StopIEZoom() {
    zoomStart_.Stop();
    zoomSmooth_.Stop();
}

Task ZoomCamera::ZoomCameraTypeSmooth(bool widen, Vec3 anchor, Vec2 screen, float goal) {
    zoomStart_.Stop();
    Camera* cam = FieldCamera();
    if (!cam) co_return;
    while (std::fabs(cam->orthographicSize - goal) > epsilon) {
        zoomStart_.Stop();
        cam->orthographicSize = Lerp(cam->orthographicSize, goal, speedZoomSmooth);
        if (const std::optional<Vec3> clamped = GetPosCameraCanUse()) {
            SetCentre(clamped->xy());
        } else {
            // Keep the anchor under the same screen point: what lies there now has drifted from
            // it by `drift`; the camera goes that far away from the anchor (widening) or
            // towards it (narrowing).
            const Vec3 now = WorldAt(screen);
            const float drift = Distance2D(anchor, now);
            const Vec2 world = cam->gameObject()->position().xy();
            const Vec2 offset = Centre() - world;  // the rig's shake, if any
            const Vec2 moved = widen ? PushFurther(anchor.xy(), world, drift)
                                     : MoveTowards(Vec3(world), Vec3(anchor.xy()), drift).xy();
            SetCentre(moved + offset);
        }
        ClampCamera();
        co_await NextFrame();
        if (!(cam = FieldCamera())) co_return;
    }
}

}  // namespace tf
