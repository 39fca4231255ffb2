#include "camera/camera_rig.h"

#include "camera/frame_time_probe.h"
#include "content/maps/map_field.h"
#include "platform/core/game_object.h"

namespace tf {

Camera& BuildCameraRig(World& w) {
    GameObject* rig = w.CreateObject("CameraRig");
    GameObject* cam = w.CreateObject("Main Camera", rig);
    cam->SetTag("MainCamera");
    cam->SetLocalPosition(CameraController::kDefaultPosition);
    auto* camera = cam->AddComponent<Camera>();
    camera->clear = true;
    camera->background = Color::Hex(0x101820);
    cam->SetActive(false);  // configured before it wakes
    cam->AddComponent<VibrateCamera>()->transCameraVibrate = rig;
    cam->SetActive(true);
    return *camera;
}

CameraController& BuildCameraControl(World& w, const CameraDesign& design,
                                     const Handle<GameObject>& buyButton) {
    GameObject* main = w.FindWithTag("MainCamera");
    Camera* camera = main ? main->GetComponent<Camera>() : nullptr;
    GameObject* corner = w.Find(kCameraRectName);

    GameObject* holder = w.CreateObject("CameraController", main ? main->parent() : nullptr);
    holder->SetActive(false);  // configured before it wakes
    auto* zoom = holder->AddComponent<ZoomCamera>();
    zoom->cameraZoomMove = camera;
    zoom->rectCorner = corner;
    zoom->minZoomSize = design.minZoomSize;
    zoom->timeDelayZoomWhenStartGame = design.startZoomDelay;
    auto* move = holder->AddComponent<MoveCamera>();
    move->cameraZoomMove = camera;
    move->rectCorner = corner;
    auto* controller = holder->AddComponent<CameraController>();
    controller->maxZoomSize = design.defaultViewSize;
    controller->minZoomSize = design.minZoomSize;
    controller->buttonFireNormal = buyButton;
    controller->cameraZoom = camera;
    controller->zoomCameraScript = zoom;
    controller->moveCameraScript = move;
    controller->vibrateCameraScript = main ? main->GetComponent<VibrateCamera>() : nullptr;
    holder->SetActive(true);

    GameObject* probe = w.CreateObject("TestTimeDeltatime");
    probe->SetActive(false);
    probe->AddComponent<FrameTimeProbe>()->maxTime = design.probeFrames - 1;
    probe->SetActive(true);
    return *controller;
}

}  // namespace tf
