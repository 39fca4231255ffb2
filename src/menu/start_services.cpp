#include "menu/start_services.h"

#include "content/scene_names.h"
#include "level/game_data.h"
#include "online/connectivity.h"
#include "online/online_objects.h"
#include "platform/core/world.h"

namespace tf {

void GameStart::Start() {
    World& world = *gameObject()->world();
    CreateOnlineServiceObjects(world);
    GameData::isSetSelectLevelMap = false;
    // The engine runs every frame at a fixed 60 Hz, so there is no frame rate to ask for.
    Connectivity::Check();
    world.LoadScene(kMenuScene);
}

}  // namespace tf
