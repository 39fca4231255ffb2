#include "camera/camera_controller.h"

#include <string>

#include "level/game_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace tf {

namespace {
std::string Shown(Vec3 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

void CameraController::Awake() {
    BindMethod("SetPositionHand", &CameraController::SetPositionHand);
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

}  // namespace tf
