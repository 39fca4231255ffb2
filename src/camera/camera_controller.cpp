/*
 * Decides frame by frame whether camera input reaches the zoom and pan scripts, and fits the
 * default view to the screen. Awake rescales maxZoomSize and starts the timer that sets
 * isMoveCamera; until that fires, Held keeps the player's input back. Update goes through its
 * reasons to stop, from the information board to the tutorial to Held, and passes what is left to
 * Dispatch, which zooms first and pans afterwards. The level's isOffHand links Start,
 * SetPositionHand and Held: while it is false, the camera stays held.
 */
#include "camera/camera_controller.h"

#include <array>
#include <string>

#include "firecrackers/firecracker_carrier.h"
#include "level/button_game.h"
#include "level/game_controller.h"
#include "level/tutorial_state.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"

namespace tf {

namespace {
std::string Shown(Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

constexpr std::array<const char*, 3> kZoomInKeys{"+", "=", "Keypad +"};
constexpr std::array<const char*, 2> kZoomOutKeys{"-", "Keypad -"};

template <size_t N>
bool AnyDown(const Input& input, const std::array<const char*, N>& keys) {
    for (const char* k : keys)
        if (input.GetKeyDown(k)) return true;
    return false;
}

// Whether this frame holds anything the camera listens to.
bool CameraInput(const Input& input) {
    // Has to name every input that Dispatch and its helpers act on: Update drops a frame that
    // fails this test unless the move script's isMoveCamera is set, so a new key missing here
    // would do nothing.
    return input.touchCount() > 0 || input.GetMouseButtonUp() || input.GetSecondButton() ||
           input.wheelDelta() != 0 || input.GetKey("Left") || input.GetKey("Right") || input.GetKey("Up") ||
           input.GetKey("Down") || input.GetKeyDown("Home") || AnyDown(input, kZoomInKeys) ||
           AnyDown(input, kZoomOutKeys);
}
}  // namespace

void CameraController::Awake() {
    ClaimInstance(instance, this);
    // Invoke is given method names as strings, so both methods are bound under the same strings
    // first.
    BindMethod("SetPositionHand", &CameraController::SetPositionHand);
    BindMethod("CheckMoveCamera", &CameraController::CheckMoveCamera);
    Camera* cam = cameraZoom.Get();
    const Rect viewport = cam ? cam->viewport : Rect{};
    screenWidth = Screen::kWidth * viewport.w;
    screenHeight = Screen::kHeight * viewport.h;
    // The designed size is for 4:3; a screen of no height (minimised) keeps it as it is.
    const float aspectOver4To3 = screenHeight > 0 ? screenWidth * 3 / (screenHeight * 4) : 0;
    // Divides by the aspect relative to 4:3, which keeps the shown width. For 1600 x 900 the ratio
    // is 4800 / 3600 = 1.333, so 3.2 becomes 2.4, and the width is 2 * 2.4 * 16/9 = 8.53, the same
    // as 2 * 3.2 * 4/3. The field is changed in place, so this must run only once.
    if (aspectOver4To3 > 0) maxZoomSize /= aspectOver4To3;
    Invoke("CheckMoveCamera", kControlDelaySeconds);
    if (cam) cam->orthographicSize = minZoomSize;
}

void CameraController::Start() {
    GameController* level = GameController::instance.Get();
    if (!level) return;
    if (level->mapIndex == 1) {
        level->isOffHand = false;
        Invoke("SetPositionHand", kHandDelaySeconds);
    } else {
        level->isOffHand = true;
    }
}

void CameraController::CheckMoveCamera() {
    isMoveCamera = true;
}

void CameraController::SetDefaultCamera() {
    log::Info("SetDefaultCamera");
    Camera* cam = cameraZoom.Get();
    if (!cam) return;
    cam->gameObject()->SetLocalPosition(kDefaultPosition);
    cam->orthographicSize = maxZoomSize;
    // At an aspect the default view was not made for, it still keeps to the map.
    if (MoveCamera* move = moveCameraScript.Get()) move->ClampCamera();
}

void CameraController::SetPositionHand() {
    GameController* level = GameController::instance.Get();
    if (!level) return;
    GameObject* hand = level->objHand.Get();
    const GameObject* button = buttonFireNormal.Get();
    if (!hand || !button) {
        level->OffHand();
        return;
    }
    log::Info(" Pos ButtonNormal " + Shown(button->position()));
    hand->SetPosition(button->position());
    log::Info(" Pos Obj Hand: " + Shown(hand->position()));
    hand->SetActive(true);
}

bool CameraController::Held() const {
    const ButtonGame* buttons = ButtonGame::instance.Get();
    const GameController* level = GameController::instance.Get();
    // A missing ButtonGame or GameController holds nothing back. The tag search over the scene
    // comes last, after the cheap tests.
    if ((buttons && buttons->isSetting) || !isMoveCamera || (level && !level->isOffHand)) return true;
    const World* world = gameObject()->world();
    return world && world->FindWithTag(kToBuyTag);
}

void CameraController::Update() {
    if (Ask(seams.isInformationBoardShown)) return;
    const GameController* level = GameController::instance.Get();
    if (level && level->mapIndex == 1 && TutorialState::isRunning && TutorialState::choseItemIndex != 0) {
        if (Camera* cam = cameraZoom.Get()) cam->gameObject()->SetLocalPosition(kDefaultPosition);
        return;
    }
    ZoomCamera* zoom = zoomCameraScript.Get();
    MoveCamera* move = moveCameraScript.Get();
    const Input* input = Input::Current();
    if (!zoom || !move || !input) return;
    // Asking what holds the camera walks the scene; a frame without camera input needs no answer.
    if (!CameraInput(*input) && !move->isMoveCamera) return;
    // The move script's isMoveCamera lets a frame without input get this far, so Release is still
    // called when a hold begins while it is set.
    if (Held()) {
        move->Release();
        return;
    }
    Dispatch(*input, *zoom, *move);
}

void CameraController::Dispatch(const Input& input, ZoomCamera& zoom, MoveCamera& move) {
    zoom.Zoom(input);
    DesktopZoom(input, zoom);
    const VibrateCamera* shake = vibrateCameraScript.Get();
    // Tested after both zooms, so zooming goes on during a shake and only the pans wait.
    if (shake && shake->isVibrate) return;
    move.MoveCam(input);
    move.DragWithSecondButton(input);
    KeyPan(input, move);
}

void CameraController::DesktopZoom(const Input& input, ZoomCamera& zoom) {
    if (input.GetKeyDown("Home")) {
        // A running zoom is stopped before the default view is set, and the return keeps a wheel
        // turn or zoom key of the same frame from changing that view.
        zoom.StopIEZoom();
        SetDefaultCamera();
        return;
    }
    zoom.WheelZoom(input.wheelDelta(), input.mousePosition());
    const Camera* cam = cameraZoom.Get();
    if (!cam) return;
    // The zoom keys have no cursor to aim at, so they use the viewport's middle. With x 0.5 and w
    // 0.5 that is 0.75 of the screen's width.
    const Vec2 middle{Screen::kWidth * (cam->viewport.x + cam->viewport.w * 0.5f),
                      Screen::kHeight * (cam->viewport.y + cam->viewport.h * 0.5f)};
    if (AnyDown(input, kZoomInKeys)) zoom.WheelZoom(1, middle);
    if (AnyDown(input, kZoomOutKeys)) zoom.WheelZoom(-1, middle);
}

void CameraController::KeyPan(const Input& input, MoveCamera& move) {
    const Vec2 direction{(input.GetKey("Right") ? 1.0f : 0.0f) - (input.GetKey("Left") ? 1.0f : 0.0f),
                         (input.GetKey("Up") ? 1.0f : 0.0f) - (input.GetKey("Down") ? 1.0f : 0.0f)};
    const Camera* cam = cameraZoom.Get();
    if (!cam || (direction.x == 0 && direction.y == 0)) return;
    const float dt = gameObject()->world()->time().unscaledDeltaTime();
    // Twice the orthographic size is the view's height, so the pace on screen is the same at any
    // zoom. At size 2.4 it is 2 * 2.4 * 0.6 = 2.88 units a second, or 0.048 in a frame of 1/60 s.
    move.PanBy(direction * (2 * cam->orthographicSize * kKeyPanViewsPerSecond * dt));
}

}  // namespace tf
