/*
 * Asks the world for the Play scene on the first Update; requested_ makes any later tick return
 * without asking again.
 */
#include "level/load_scene_play.h"

#include "content/scene_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace tf {

void LoadScenePlay::Update() {
    if (requested_) return;
    requested_ = true;
    gameObject()->world()->LoadScene(kPlayScene);
}

void RegisterLoadingScene(World& world) {
    world.RegisterScene(kLoadingScene,
                        [](World& w) { w.CreateObject("LoadScenePlay")->AddComponent<LoadScenePlay>(); });
}

}  // namespace tf
