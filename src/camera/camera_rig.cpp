/*
 * Assembles the camera's objects in two stages. BuildCameraRig makes the camera under a parent
 * object; BuildCameraControl later finds that camera by its tag and adds the zoom, the pan, their
 * controller, the entry indicators and the frame-time probe. Components that need settings are
 * added to an inactive object, filled in, and only then activated, so that they wake with their
 * values in place.
 */
#include "camera/camera_rig.h"

#include "camera/frame_time_probe.h"
#include "content/art/follower_art.h"
#include "content/maps/map_field.h"
#include "enemies/enemy_move_controller.h"
#include "platform/core/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "progress/settings_access.h"
#include "roads/entry_indicators.h"

namespace tf {

namespace {

constexpr int kIndicatorOrder = 60;  // over the enemies and the night

// The pool of entry indicators, told by the wave controller where each turn's enemies enter.
// At the default view (`referenceSize`) an indicator has its designed size.
void BuildEntryIndicators(World& w, const CameraDesign& design, float referenceSize, Camera* camera) {
    GameObject* holder = w.CreateObject("DirectionEnemyControl");
    holder->SetActive(false);  // configured before it wakes
    auto* control = holder->AddComponent<EntryIndicators>();
    control->cameZoomMove = camera;
    control->orthorDefault = referenceSize;
    control->disWithP1 = ReadSetting(keys::DisWithP1());
    control->timeOffDirectionEnemy = design.indicatorSeconds;
    GameObject* marker = w.CreateObject("PosBoundaryDirection", holder);
    marker->SetPosition({-kViewHalfWidth, -kViewHalfHeight, 0});
    control->posBoudaryDirection = marker;
    // One picture is built and shared by all the indicators in the pool.
    const auto picture = std::make_shared<const Picture>(art::EntryIndicatorPicture());
    for (int i = 0; i < design.indicators; ++i) {
        GameObject* shown = w.CreateObject("DirectionEnemy" + std::to_string(i), holder);
        shown->SetPosition({EntryIndicator::kParked.x, EntryIndicator::kParked.y, 0});
        auto* sprite = shown->AddComponent<SpriteRenderer>();
        sprite->picture = picture;
        sprite->sortingOrder = kIndicatorOrder;
        control->lisDirectionEnemy.emplace_back(shown->AddComponent<EntryIndicator>());
        shown->SetActive(false);
    }
    holder->SetActive(true);
    // The hooks are set only if the wave controller exists by now, so it has to be created before
    // this runs.
    if (EnemyMoveController* waves = EnemyMoveController::instance.Get()) {
        // Captures nothing and looks the instance up on each call, so a wave that asks when no
        // EntryIndicators is there is passed over instead of reaching a stale pointer.
        waves->seams.resetDirectionEnemy = [] {
            if (EntryIndicators* c = EntryIndicators::instance.Get()) c->ResetLisPosAppearEnemy();
        };
        waves->seams.setDirectionEnemy = [](Vec3 p) {
            if (EntryIndicators* c = EntryIndicators::instance.Get()) c->SetDirectionEnemy(p);
        };
    }
}

}  // namespace

Camera& BuildCameraRig(World& w) {
    GameObject* rig = w.CreateObject("CameraRig");
    GameObject* cam = w.CreateObject("Main Camera", rig);
    cam->SetTag("MainCamera");
    cam->SetLocalPosition(CameraController::kDefaultPosition);
    auto* camera = cam->AddComponent<Camera>();
    camera->clear = true;
    camera->background = Color::Hex(0x101820);
    cam->SetActive(false);  // configured before it wakes
    // The shake is given the parent, while CameraController writes the camera's own local
    // position, so the default view can be set without touching the parent's place.
    cam->AddComponent<VibrateCamera>()->transCameraVibrate = rig;
    cam->SetActive(true);
    return *camera;
}

CameraController& BuildCameraControl(World& w, const CameraDesign& design,
                                     const Handle<GameObject>& buyButton) {
    // Relies on BuildCameraRig having tagged its camera. Without one the controller is still
    // built, with an empty camera handle and no parent, and its methods check for that.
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
    // The same size goes to the zoom script and the controller, so the size the level opens on
    // agrees with the zoom's lower limit.
    controller->minZoomSize = design.minZoomSize;
    controller->buttonFireNormal = buyButton;
    controller->cameraZoom = camera;
    controller->zoomCameraScript = zoom;
    controller->moveCameraScript = move;
    controller->vibrateCameraScript = main ? main->GetComponent<VibrateCamera>() : nullptr;
    // Waking runs CameraController::Awake, which rescales maxZoomSize for the screen. The
    // indicators take that value as their reference size on the next line, so building them
    // earlier would give them the 4:3 size, for example 3.2 instead of 2.4 at 16:9.
    holder->SetActive(true);
    BuildEntryIndicators(w, design, controller->maxZoomSize, camera);

    GameObject* probe = w.CreateObject("TestTimeDeltatime");
    probe->SetActive(false);
    // The default of 60 probe frames sets maxTime to 59.
    probe->AddComponent<FrameTimeProbe>()->maxTime = design.probeFrames - 1;
    probe->SetActive(true);
    return *controller;
}

}  // namespace tf
