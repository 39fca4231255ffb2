#include "menu/start_services.h"

#include "level/game_data.h"
#include "menu/set_animation_next_scene.h"
#include "platform/core/log.h"
#include "platform/core/single_instance.h"
#include "platform/core/world.h"

namespace tf {

void AdMobClass::Start() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    GameData::isSetSelectLevelMap = false;
    // The engine runs every frame at a fixed 60 Hz, so there is no frame rate to ask for.
    World& world = *gameObject()->world();
    world.DontDestroyOnLoad(gameObject());
    CheckInternet();
    world.LoadScene(kMenuScene);
}

void AdMobClass::CheckInternet() {
    isConnect = false;
    log::Info("online: connectivity check not available");
}

void AdColonyControllerB::Awake() {
    if (!ClaimInstanceOrLeave(instance, this)) return;
    gameObject()->world()->DontDestroyOnLoad(gameObject());
}

bool AdColonyControllerB::IsLoadVideoAdcolonyForGiftStatic() {
    return false;
}

void AdColonyControllerB::ShowAdColony() {
    log::Info("online: gift video not available");
}

}  // namespace tf
