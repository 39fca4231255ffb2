// The play-field camera's zoom: the start zoom, which widens the view from the close-up the level
// opens on; the pinch, whose smooth tail keeps the world point under the finger where it is; and
// the same smooth zoom for the mouse wheel and the zoom keys. Sizes stay between minZoomSize and
// the largest size the map's rectangle allows.
#pragma once

#include "camera/zoom_pan_base.h"
#include "platform/core/coroutine.h"
#include "platform/input/input.h"

namespace tf {

class ZoomCamera : public ComponentT<ZoomCamera, ZoomPanBase> {
  public:
    // Map 1 opens on a view a little narrower than the whole map, a touch below the middle.
    static constexpr float kMap1StartSize = 3.22f;
    static constexpr float kMap1StartY = -0.21f;
    // Pinch: the change of the fingers' distance, in screen pixels, per unit of zoom step.
    static constexpr float kPinchPixelsPerStep = 12;
    // A wheel notch, and a press of a zoom key, as a pinch step.
    static constexpr float kWheelStep = 0.1f;

    static inline Handle<ZoomCamera> instance;

    // --- Scene-set.
    float speedZoomSmooth = 0.08f;  // per frame, pinch; a tenth of it for the start zoom
    float minZoomSize = 1;
    bool isZoomWhenStartGame = true;
    float timeDelayZoomWhenStartGame = 1;  // game seconds before the start zoom

    void Awake() override;
    // One frame of the pinch.
    void Zoom(const Input& input);
    // A smooth zoom step about the world point `anchor`, seen at screen point `screen`: widening
    // (a larger size) for `delta` > 0, narrowing for `delta` < 0, by 3 |delta| at most.
    void ZoomAbout(Vec3 anchor, Vec2 screen, float delta);
    // The wheel (positive: away from the player, which narrows) about the screen point; notches
    // in quick succession add up.
    void WheelZoom(float wheel, Vec2 screen);
    // Stops the pinch zoom and the start zoom.
    void StopIEZoom();
    bool IsStartZoomRunning() const { return zoomStart_.running(); }
    // The start zoom ran to its end (not stopped by the player).
    bool startZoomEnded = false;

  private:
    Task ZoomCameraWhenStart();
    Task ZoomCameraTypeSmooth(bool widen, Vec3 anchor, Vec2 screen, float goal);
    // The size a zoom step of `delta` goes to from `size`, within the limits.
    float GoalFrom(float size, bool widen, float delta) const;
    void StartSmoothZoom(bool widen, Vec3 anchor, Vec2 screen, float goal);
    int Map() const;

    Coroutine zoomStart_;
    Coroutine zoomSmooth_;
    bool smoothWiden_ = false;  // the running smooth zoom's direction and goal
    float smoothGoal_ = 0;
};

}  // namespace tf
