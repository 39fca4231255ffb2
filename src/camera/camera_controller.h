// The play-field camera's controller. At start-up it rescales the default view to the screen's
// aspect (the designed size is for a 4:3 screen, so every screen shows the same width), opens the
// level on the close-up the start zoom widens from, lets the player move the camera a tenth of a
// second in, and turns the tutorial hand hint on (map 1, where the hand is brought to the
// minigun's buy button half a second in) or off (every other map).
//
// Every frame it decides whether the player may move the camera, and hands the input to the zoom
// and the pan: nothing while the information board is shown, the settings panel is open, the hand hint is on,
// or something is being dragged onto the field (a firecracker or item carrier, tagged "ToBuy"); during map
// 1's tutorial with an item chosen the view is held at its default place. The pan also waits while the camera
// shakes. Desktop players get the mouse wheel (zoom about the cursor), the right or middle button (pan from
// anywhere), "+"/"-" (zoom), the arrow keys (pan) and Home (the default view) on top of the finger's
// gestures.
#pragma once

#include "camera/camera_seams.h"
#include "camera/move_camera.h"
#include "camera/vibrate_camera.h"
#include "camera/zoom_camera.h"
#include "platform/core/camera.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/input/input.h"

namespace tf {

class CameraController : public ComponentT<CameraController, Behaviour> {
  public:
    static constexpr float kHandDelaySeconds = 0.5f;
    static constexpr float kControlDelaySeconds = 0.1f;
    static constexpr Vec3 kDefaultPosition{0, 0, -10};
    // The arrow keys pan this many view heights a second (real time, so they work while paused).
    static constexpr float kKeyPanViewsPerSecond = 0.6f;

    static inline Handle<CameraController> instance;

    // --- Scene-set.
    float maxZoomSize = 3.2f;             // the default view's size on a 4:3 screen; rescaled at creation
    float minZoomSize = 1;                // the size the level opens on
    Handle<GameObject> buttonFireNormal;  // the minigun's buy button, where the hand points first
    Handle<Camera> cameraZoom;
    Handle<ZoomCamera> zoomCameraScript;
    Handle<MoveCamera> moveCameraScript;
    Handle<VibrateCamera> vibrateCameraScript;
    CameraSeams seams;

    // --- Set at creation.
    float screenWidth = 0, screenHeight = 0;  // the play field's size in screen pixels
    bool isMoveCamera = false;                // the player may move the camera

    void Awake() override;
    void Start() override;
    void Update() override;

    // The camera at its default place and size.
    void SetDefaultCamera();
    void CheckMoveCamera();
    // The hand onto the minigun's buy button, shown. A scene without a hand or button turns the
    // hint off instead, so no hint that cannot be seen holds the player back.
    void SetPositionHand();

  private:
    static bool Ask(const std::function<bool()>& seam) { return seam && seam(); }
    // Why the player may not move the camera this frame, if anything holds it.
    bool Held() const;
    void Dispatch(const Input& input, ZoomCamera& zoom, MoveCamera& move);
    void DesktopZoom(const Input& input, ZoomCamera& zoom);
    void KeyPan(const Input& input, MoveCamera& move);
};

}  // namespace tf
