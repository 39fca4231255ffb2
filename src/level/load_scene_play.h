// The only behaviour of the loading scene "SceneLoading": on its first frame tick it loads the
// Play scene.
#pragma once

#include "content/scene_names.h"
#include "platform/core/component.h"
#include "platform/core/world.h"

namespace tf {

class LoadScenePlay : public ComponentT<LoadScenePlay, Behaviour> {
  public:
    void Update() override;

  private:
    bool requested_ = false;
};

// The loading scene: one object carrying LoadScenePlay.
void RegisterLoadingScene(World& world);

}  // namespace tf
